// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <utility>

class Random;

// The rules of "Rompecabezas" that need no window: the answer box and how
// typing changes it, the pieces that open, and what a puzzle scores and says.

inline constexpr int PuzzleCount = 10;   // puzzles in a game
inline constexpr int AttemptCount = 10;  // answers allowed for one picture

// A letter of the word: A-Z, a-z, or an accented letter, ñ, ü and the like
// (codes 192-255). Blanks, apostrophes, hyphens and digits are not letters.
bool isPuzzleLetter(QChar c);

// What the answer box holds: the text, always as long as the answer, and
// where the caret stands (0 .. the answer's length).
struct AnswerBox {
    QString text;
    int caret = 0;
    bool operator==(const AnswerBox&) const = default;
};

// The answer with a "?" for each letter and every other character as it is.
QString answerMask(const QString& answer);

// The box at the start of a puzzle: the mask, with an article the answer
// begins with ("un ", "el ", "la ", "una ", "unos ", "unas ") written out and
// the caret after it. The match is exact, so an answer in capitals gets no
// article.
AnswerBox openingAnswerBox(const QString& answer);

// The point size of the answer box: smaller for a long answer.
int answerFontSize(const QString& answer);

// What a key or button did to the box, and whether it beeps.
struct Typed {
    AnswerBox box;
    bool beep = false;
    bool operator==(const Typed&) const = default;
};

// The keys that move the caret or rub a letter out.
enum class EditKey { Home, End, Left, Right, Backspace, Delete };

// The box always keeps the answer's length: a typed character overwrites the
// one at the caret. A letter takes the case of the answer's letter, accented
// letters and ñ included; where the answer has a blank, hyphen or the like,
// a letter goes past them to the next letter's place. Any other character
// beeps unless it is the one the answer has there. Nothing is typed past the
// end. Any box is taken: one of another length is first cut or filled up
// with "?" to the answer's, a caret outside it is brought back to its
// nearest end.
Typed typeCharacter(const AnswerBox& box, const QString& answer, QChar key);
Typed pressEditKey(const AnswerBox& box, const QString& answer, EditKey key);
// A letter button A-Z (its capital's code) and an accent button (the code of
// its small letter, e.g. 225 for á) write their letter as a typed letter is
// written: in the case of the answer's letter, past any blank.
Typed pressLetterButton(const AnswerBox& box, const QString& answer, int capitalCode);
Typed pressAccentButton(const AnswerBox& box, const QString& answer, int smallCode);

// The box after a wrong answer: what was typed right stays, the answer's
// blanks and signs show, every other place is a "?" again.
QString keptLetters(const QString& typed, const QString& answer);
// Where the caret goes after a wrong answer: before the first "?".
int firstUnknown(const QString& text);

// The two pieces open at the start: distinct, never the two middle ones of
// the middle row (5 and 6), which would give the picture away.
std::pair<int, int> openingPieces(Random& random);
// One more piece among those still covered (at least one must be).
int pieceToOpen(Random& random, const std::array<bool, 12>& covered);

// Points for a picture: 10 at the first attempt down to 1 at the tenth, 0
// when it was not found.
int puzzlePoints(bool solved, int attemptNumber);

// What the message after a picture says, and the sound that goes with it.
struct PuzzleVerdict {
    QString praise, praiseTip;
    QString result, resultTip;
    QString effect;
    bool operator==(const PuzzleVerdict&) const = default;
};
// `totalScore` already counts this picture's points.
PuzzleVerdict puzzleVerdict(bool solved, int attemptNumber, int puzzleNumber, int totalScore);
