// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

class Random;

// The rules of "Juego de memoria" that need no window: which cards make a
// pair, who begins, and how the computer chooses its two cards.

inline constexpr int CardCount = 18;
inline constexpr int PairCount = 9;

// What a card shows: its back, its picture in the current turn, or the
// colour of the player who won it.
enum CardFace { FaceDown = 0, FaceUp = 1, Won = 2 };

using Cards = std::array<int, CardCount>;

// Items k and k + 9 are the two halves of the pair of word k.
inline int wordOfItem(int item) { return item >= PairCount ? item - PairCount : item; }
inline bool isPair(int item, int otherItem) { return item - otherItem == PairCount || otherItem - item == PairCount; }

// The player who turns the first card: B when A won the last game, else A.
int firstPlayer(int nextStarter);

// How often the computer must have seen a card to know it: three times for a
// beginner (difficulty 1), twice at the middle level, once for an expert.
inline int timesToKnow(int difficulty) { return 4 - difficulty; }

struct ComputerChoice {
    int first;
    int second;
};

// The computer's two cards for its turn, from the face-down ones:
// 1. the first pair, in card order, whose two cards it knows;
// 2. else a random card, and with it its partner when it knows that;
// 3. else a second random card.
// `cardState` holds CardFace values, `cardSeen` how often each card was
// turned face up in this game, `cardOrder` the item under each card. At least
// two cards must be face down.
ComputerChoice chooseComputerCards(const Cards& cardState, const Cards& cardSeen, const Cards& cardOrder,
                                   int difficulty, Random& random);
