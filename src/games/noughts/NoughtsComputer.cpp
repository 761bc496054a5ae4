// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoughtsComputer.h"

#include "core/Random.h"

#include <initializer_list>

namespace {

constexpr int Centre = 4;
constexpr int Beginner = 1;
constexpr int Expert = 3;

struct LineRow {
    int held[2];
    int free;
};

// Every line, every way: two squares held, the third free. The order matters:
// the last matching row is played.
constexpr LineRow LineTable[] = {
    {{0, 1}, 2}, {{0, 2}, 1}, {{0, 3}, 6}, {{0, 6}, 3}, {{0, 4}, 8}, {{0, 8}, 4},
    {{1, 2}, 0}, {{1, 4}, 7}, {{1, 7}, 4}, {{2, 5}, 8}, {{2, 8}, 5}, {{2, 4}, 6},
    {{2, 6}, 4}, {{3, 6}, 0}, {{3, 4}, 5}, {{3, 5}, 4}, {{4, 5}, 3}, {{4, 7}, 1},
    {{4, 6}, 2}, {{4, 8}, 0}, {{5, 8}, 2}, {{6, 7}, 8}, {{6, 8}, 7}, {{7, 8}, 6},
};

struct ForkRow {
    int held[2];
    int empty[2];  // one square named twice where only it must be empty
    int played;
};

// Move 5: with two of its marks placed, the computer makes a second threat
// beside the one its opponent has just blocked.
constexpr ForkRow ForkTable[] = {
    {{0, 4}, {1, 2}, 2}, {{0, 4}, {3, 6}, 6}, {{2, 4}, {1, 0}, 0}, {{2, 4}, {5, 8}, 8},
    {{6, 4}, {3, 0}, 0}, {{6, 4}, {7, 8}, 8}, {{8, 4}, {7, 6}, 6}, {{8, 4}, {5, 2}, 2},
    {{0, 8}, {2, 2}, 2}, {{0, 8}, {6, 6}, 6}, {{0, 6}, {2, 2}, 2}, {{0, 6}, {8, 8}, 8},
    {{0, 2}, {6, 6}, 6}, {{0, 2}, {8, 8}, 8}, {{2, 6}, {0, 0}, 0}, {{2, 6}, {8, 8}, 8},
    {{2, 8}, {0, 0}, 0}, {{2, 8}, {6, 6}, 6}, {{6, 8}, {0, 0}, 0}, {{6, 8}, {2, 2}, 2},
};

// Each corner with the corner opposite it and the one the computer takes
// instead when that is held, in the order the computer tries them.
struct CornerPlan {
    int corner;
    int opposite;
    int instead;
};
constexpr CornerPlan Corners[] = {{0, 8, 6}, {2, 6, 0}, {6, 2, 8}, {8, 0, 2}};

bool isCorner(int square)
{
    return square == 0 || square == 2 || square == 6 || square == 8;
}

// Move 1: any corner, drawn from all nine squares until one is a corner.
int randomCorner(Random& random)
{
    int square;
    do
        square = random.below(SquareCount);
    while (!isCorner(square));
    return square;
}

// Move 2, answering the opponent's first mark: the centre against a corner,
// a corner against the centre or an edge.
int answerToOpening(const Grid& board)
{
    for (int corner : {0, 2, 6, 8})
        if (board[corner] == PlayerA)
            return Centre;
    if (board[Centre] == PlayerA)
        return 2;
    return board[1] == PlayerA || board[5] == PlayerA ? 6 : 2;
}

// Move 3, after opening in a corner: the centre when the opponent took an
// edge, else the corner opposite the computer's own (or, when that is taken,
// the next corner along).
std::optional<int> secondCorner(const Grid& board)
{
    int emptyCorners = 0;
    for (int corner : {0, 2, 6, 8})
        emptyCorners += board[corner] == Empty;
    if (emptyCorners == 3 && board[Centre] == Empty)
        return Centre;
    for (const CornerPlan& plan : Corners)
        if (board[plan.corner] == PlayerB)
            return board[plan.opposite] == Empty ? plan.opposite : plan.instead;
    return {};
}

// Move 4: the centre, else the top edge, else the left edge.
std::optional<int> centreOrEdge(const Grid& board)
{
    for (int square : {Centre, 1, 3})
        if (board[square] == Empty)
            return square;
    return {};
}

std::optional<int> fork(const Grid& board)
{
    for (const ForkRow& row : ForkTable) {
        if (board[row.held[0]] != PlayerB || board[row.held[1]] != PlayerB)
            continue;
        if (board[row.empty[0]] == Empty && board[row.empty[1]] == Empty)
            return row.played;
    }
    return {};
}

// Move 6: the corner opposite one of the computer's corners, when the
// diagonal between them is open.
std::optional<int> oppositeCorner(const Grid& board)
{
    for (const CornerPlan& plan : Corners)
        if (board[plan.corner] == PlayerB && board[Centre] == Empty && board[plan.opposite] == Empty)
            return plan.opposite;
    return {};
}

}  // namespace

std::optional<int> completeLine(const Grid& board, int mark)
{
    std::optional<int> found;
    for (const LineRow& row : LineTable)
        if (board[row.held[0]] == mark && board[row.held[1]] == mark && board[row.free] == Empty)
            found = row.free;
    return found;
}

std::optional<int> expertPlan(const Grid& board, int moveNumber, Random& random)
{
    switch (moveNumber) {
    case 1:
        return randomCorner(random);
    case 2:
        return answerToOpening(board);
    case 3:
        return secondCorner(board);
    case 4:
        return centreOrEdge(board);
    case 5:
        return fork(board);
    case 6:
        return oppositeCorner(board);
    default:
        return {};
    }
}

int randomEmptySquare(const Grid& board, Random& random)
{
    int square;
    do
        square = random.below(SquareCount);
    while (board[square] != Empty);
    return square;
}

int chooseSquare(const Grid& board, int moveNumber, int difficulty, Random& random)
{
    std::optional<int> square = completeLine(board, PlayerB);
    if (!square && difficulty > Beginner)
        square = completeLine(board, PlayerA);
    if (!square && difficulty >= Expert)
        square = expertPlan(board, moveNumber, random);
    return square ? *square : randomEmptySquare(board, random);
}
