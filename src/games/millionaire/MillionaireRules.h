// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>

class Random;

// The rules of "Millonario" that need no window: the money ladder, the draw
// of a question and the result of a quiz.

inline constexpr int LadderLevels = 15;  // fifteen right answers win the top prize
inline constexpr int AnswerBoxCount = 4;

// The amount won with that many right answers, thousands set apart by a space
// ("1 000"); "0" for none. Nothing for a number off the ladder.
std::optional<QString> FindWinnings(int rightAnswers);

// The caption of ladder label Money(level), level 0-14: the level's number,
// padded to two places with two spaces, six spaces, then the amount in euros.
QString ladderCaption(int level);

// One question: four distinct words of the topic, the first of them the right
// one (its picture is shown), and the box each word appears in.
struct Question {
    std::array<int, AnswerBoxCount> QuestionWords{};  // word numbers; 0 is the right word
    std::array<int, AnswerBoxCount> BoxOrder{};       // box k shows QuestionWords[BoxOrder[k]]
    int RightBox = 0;                                 // the box k with BoxOrder[k] = 0

    int wordInBox(int k) const { return QuestionWords[BoxOrder[k]]; }
};

// Draws a question among `wordCount` words (at least four): the right word,
// three other words each drawn again until new, then the boxes in a random
// order, so that the right word is in every box with the same chance.
Question drawQuestion(Random& random, int wordCount);

// How a quiz ends: the sound at once, then the result card's two lines.
struct QuizResult {
    QString sound;
    QString praise;  // the card's first line, empty below eight right answers
    QString praiseToolTip;
    QString result;  // the amount won
    QString resultToolTip;
};

QuizResult quizResult(int rightAnswers);
