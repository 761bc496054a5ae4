// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoughtsRules.h"

#include <algorithm>

// Checks the eight lines in order and returns the owner of the first full one, so a winning ninth
// tile is never reported as a draw.
int gameOutcome(const Grid& board, int tilesPlaced)
{
    for (const auto& line : Lines) {
        // A line counts only when its first square is held and the other two match it; an Empty
        // first square never wins.
        const int owner = board[line[0]];
        if (owner != Empty && board[line[1]] == owner && board[line[2]] == owner)
            return owner;
    }
    // No full line: a draw only once all nine squares are taken, else 0 to play on.
    return tilesPlaced == SquareCount ? Draw : 0;
}

int startingPlayer(int nextStarter, int lastStarter)
{
    // After a win, nextStarter holds the winner, so the other player (the loser) begins.
    if (nextStarter == PlayerA || nextStarter == PlayerB)
        return otherPlayer(nextStarter);
    // Otherwise the player after lastStarter begins, wrapping back to PlayerA once past PlayerB.
    return lastStarter + 1 > PlayerB ? PlayerA : lastStarter + 1;
}

int placeOf(std::span<const int> order, int value)
{
    // A value missing from order gives order.size(), which is 9 for a full permutation.
    return static_cast<int>(std::find(order.begin(), order.end(), value) - order.begin());
}
