// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryRules.h"

#include "core/Random.h"

int firstPlayer(int nextStarter)
{
    // Players are 1 and 2. After 1 comes 2, and after 2 comes 1; any value of 2 or more gives 1,
    // and 0 also gives 1.
    const int player = nextStarter + 1;
    return player > 2 ? 1 : player;
}

namespace {

// A random face-down card other than `except`, drawn again until one is.
int randomFaceDownCard(const Cards& cardState, Random& random, int except = -1)
{
    // This needs a face-down card other than except; without one the loop never ends.
    int card;
    do
        card = random.below(CardCount);
    while (card == except || cardState[card] != FaceDown);
    return card;
}

}  // namespace

ComputerChoice chooseComputerCards(const Cards& cardState, const Cards& cardSeen, const Cards& cardOrder,
                                   int difficulty, Random& random)
{
    const int threshold = timesToKnow(difficulty);
    // A card counts as known only while it is still face down and has been seen at least the
    // threshold's number of times.
    auto known = [&](int card) { return cardState[card] == FaceDown && cardSeen[card] >= threshold; };

    for (int v = 0; v < CardCount - 1; ++v)
        for (int w = v + 1; w < CardCount; ++w)
            if (known(v) && known(w) && isPair(cardOrder[v], cardOrder[w]))
                return {v, w};

    const int first = randomFaceDownCard(cardState, random);
    // The random first card may itself be unknown; its partner is taken only if the partner is
    // known.
    for (int v = 0; v < CardCount; ++v)
        if (known(v) && isPair(cardOrder[first], cardOrder[v]))
            return {first, v};

    return {first, randomFaceDownCard(cardState, random, first)};
}
