// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Players.h"
#include "games/frame/WordFont.h"

#include <array>
#include <span>

// The rules of "Tres en raya" that need no window: the board, its lines, who
// begins a game and the sizes of the word labels.

inline constexpr int SquareCount = 9;

// Who holds a square: nobody (Empty), PlayerA (blue) or PlayerB (red, the
// computer in a one-player game).
inline constexpr int Empty = 0;

// Squares 0..8 row by row from the top-left corner:
//   0 1 2
//   3 4 5
//   6 7 8
using Grid = std::array<int, SquareCount>;

// The eight lines: the rows, the columns, then the two diagonals.
inline constexpr std::array<std::array<int, 3>, 8> Lines{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8},
    {0, 3, 6}, {1, 4, 7}, {2, 5, 8},
    {0, 4, 8}, {2, 4, 6},
}};

// What a game's end leaves in NextStarter: 1 A won, 2 B won, 3 a draw.
inline constexpr int Draw = 3;

// The outcome after a tile was placed, `tilesPlaced` tiles in all: the owner
// of a full line, a draw once the ninth tile completes none, else 0 (play
// on). A line made with the ninth tile wins.
int gameOutcome(const Grid& board, int tilesPlaced);

// The player who makes the first move. After a win the loser begins; after
// a draw, a stopped game or none, the player who did not begin the last game
// (`lastStarter`, 0 when there was none) begins.
int startingPlayer(int nextStarter, int lastStarter);

// The word labels are 246 px wide, smaller than the word viewer's.
inline constexpr WordSizeTable WordBoxSizes{{11, 13, 14}, {13, 14, 16}};

// Where `value` stands in a permutation of 0..8: the square whose picture is
// word w, or the word label that shows it.
int placeOf(std::span<const int> order, int value);
