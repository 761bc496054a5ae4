// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <optional>
#include <span>

class Random;

// The rules of "Juego de adivinanzas" that need no window: which picture
// comes next, the article a turn begins with, how the computer chooses its
// answer, how typed letters take the word's capitals, and when an answer is
// right. Words are numbered 0..8 as in the set.

inline constexpr int PictureCount = 9;

using WordFlags = std::array<bool, PictureCount>;
using WordCounts = std::array<int, PictureCount>;

// The place in `cardOrder` of the next picture still in play after
// `currentCard` (-1 before the first turn): the order cycles, skipping the
// guessed pictures. At least one picture must still be in play.
int nextCard(int currentCard, std::span<const int, PictureCount> cardOrder, const WordFlags& guessed);

// The article the answer box starts with: "un ", "el ", "la ", "una ",
// "unos " or "unas " when the word begins with it, else nothing.
QString prefilledArticle(const QString& word);

// What the computer knows on its turn.
struct ComputerTurn {
    int word;            // the word behind the picture
    int previousWord;    // the picture of the turn before; -1 at the first turn
    int pointsScored;    // PointsA + PointsB
    QString answerStart; // the article already in the answer box
    int difficulty;      // 1 beginner, 2 intermediate, 3 expert
};

// The word the computer answers. An expert knows a picture revealed twice
// before. Otherwise a random word, drawn again while it is gone (only a
// beginner may answer one), is the picture just revealed (unless it is the
// only one left), or does not begin with the article in the box. The right
// word always passes, so the drawing ends.
int chooseComputerAnswer(const ComputerTurn& turn, std::span<const QString, PictureCount> words,
                         const WordFlags& guessed, const WordCounts& timesShown, Random& random);

// The character of the word at the cursor, which typed letters follow; none
// at or beyond the end of the word.
std::optional<QChar> targetCharacter(const QString& word, int cursor);

// A character typed on the computer's keyboard: a letter takes the case of
// the target letter, accented letters and ñ included; everything else stays
// as typed.
QChar typedAnswerCharacter(QChar typed, std::optional<QChar> target);

// What an on-screen key inserts: a letter key (a-z) its letter, an accent
// key (á é í ñ ó ú ü) its letter; each as a capital where the target is a
// capital (A-Z, and for the accents also À-Þ), whatever the captions show.
QChar onScreenAnswerCharacter(int code, std::optional<QChar> target);

// An answer is right when it is the word exactly as written or in capitals;
// accents, capitals and blanks all count.
bool answerIsRight(const QString& answer, const QString& word, const QString& wordUpper);
