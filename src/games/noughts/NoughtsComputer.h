// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NoughtsRules.h"

#include <optional>

class Random;

// How the computer, always player B, chooses its square in "Tres en raya".
// Levels as in Difficulty: 1 beginner, 2 intermediate, 3 expert.

// The square that completes a line of two `mark`s, looked up in a table of
// the 24 ways to hold two squares of a line with the third free. When several
// rows match, the one furthest down the table is played.
std::optional<int> completeLine(const Grid& board, int mark);

// The expert's plan for move `moveNumber` (1 for the first move of the game),
// when there is nothing to win or block; it may have none. The plans of the
// first three moves name a square without looking: it is empty in every
// position the computer can meet at that move, having opened in a corner.
std::optional<int> expertPlan(const Grid& board, int moveNumber, Random& random);

// A random empty square, every one equally likely: floor(r * 9), drawn again
// until the square is empty. The board must have one.
int randomEmptySquare(const Grid& board, Random& random);

// The computer's square for move `moveNumber`: its own line first, then
// (above the beginner level) the opponent's line blocked, then the expert's
// plan, else a random empty square. The board must have an empty square.
int chooseSquare(const Grid& board, int moveNumber, int difficulty, Random& random);
