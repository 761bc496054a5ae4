// SPDX-License-Identifier: GPL-3.0-or-later
#include "SnapRules.h"

#include "core/Players.h"
#include "core/Random.h"

namespace {

constexpr int PictureCount = 9;

// Small letters (and the five codes just above "Z") are taken 32 lower, so a
// key counts the same with or without Shift or Caps Lock.
int asCapital(int code)
{
    // For example 'a' (97) becomes 'A' (65); codes below 91 are kept.
    return code >= 91 && code <= 122 ? code - 32 : code;
}

}  // namespace

void resetSnapPoints(SharedState& s)
{
    // 25 + 25 + 0 keeps the 50-point total.
    s.PointsA = s.PointsB = SnapStartingPoints;
    s.PointsInPlay = 0;
}

bool potIsFull(const SharedState& s)
{
    return s.PointsInPlay >= SnapTotal;
}

void payIntoPot(SharedState& s, int player)
{
    // A payer at 0 points passes the cost on, keeping the total at 50: with A at 0, B at 10 and a
    // pot of 40, B pays and ends at 9 with a pot of 41.
    const int payer = pointsOf(s, player) >= 1 ? player : otherPlayer(player);
    --pointsOf(s, payer);
    ++s.PointsInPlay;
}

std::optional<int> snapperOf(int code, const SharedState& s)
{
    // The computer's code is checked first, so it always means PlayerB.
    if (code == ComputerSnapKey)
        return PlayerB;
    const int key = asCapital(code);
    if (key == s.PlayerAKey)
        return PlayerA;
    // Player B's key counts only in a two-player game.
    if (s.TwoPlayers && key == s.PlayerBKey)
        return PlayerB;
    return std::nullopt;
}

bool snapIsRight(int sideAPicture, int sideBPicture, bool bothWordsShown)
{
    return bothWordsShown && sideAPicture == sideBPicture;
}

int awardPot(SharedState& s, int snapper, bool right)
{
    // A wrong snap hands the whole pot to the other player.
    const int taker = right ? snapper : otherPlayer(snapper);
    pointsOf(s, taker) += s.PointsInPlay;
    s.PointsInPlay = 0;
    return taker;
}

std::optional<int> snapWinner(const SharedState& s)
{
    if (s.PointsA >= SnapTotal)
        return PlayerA;
    if (s.PointsB >= SnapTotal)
        return PlayerB;
    return std::nullopt;
}

int drawNewPicture(Random& random, int shown)
{
    int drawn;
    // Redrawn until it differs; with shown at -1 the first draw is always kept.
    do
        drawn = random.below(PictureCount);
    while (drawn == shown);
    return drawn;
}
