// SPDX-License-Identifier: GPL-3.0-or-later
#include "SnapRules.h"

#include "core/Random.h"
#include "core/SharedState.h"

namespace {

constexpr int PictureCount = 9;

int& pointsOf(SharedState& s, SnapSide side)
{
    return side == SnapSide::Left ? s.PointsA : s.PointsB;
}

SnapSide otherSide(SnapSide side)
{
    return side == SnapSide::Left ? SnapSide::Right : SnapSide::Left;
}

// Small letters (and the five codes just above "Z") are taken 32 lower, so a
// key counts the same with or without Shift or Caps Lock.
int asCapital(int code)
{
    return code >= 91 && code <= 122 ? code - 32 : code;
}

}  // namespace

void resetSnapPoints(SharedState& s)
{
    s.PointsA = s.PointsB = SnapStartingPoints;
    s.PointsInPlay = 0;
}

bool potIsFull(const SharedState& s)
{
    return s.PointsInPlay >= SnapTotal;
}

void payIntoPot(SharedState& s, SnapSide changing)
{
    int& payer = pointsOf(s, changing);
    --(payer >= 1 ? payer : pointsOf(s, otherSide(changing)));
    ++s.PointsInPlay;
}

std::optional<SnapSide> snapperOf(int code, const SharedState& s)
{
    if (code == ComputerSnapKey)
        return SnapSide::Right;
    const int key = asCapital(code);
    if (key == s.PlayerAKey)
        return SnapSide::Left;
    if (s.TwoPlayers && key == s.PlayerBKey)
        return SnapSide::Right;
    return std::nullopt;
}

bool snapIsRight(int sideAPicture, int sideBPicture, bool bothWordsShown)
{
    return bothWordsShown && sideAPicture == sideBPicture;
}

SnapSide awardPot(SharedState& s, SnapSide snapper, bool right)
{
    const SnapSide taker = right ? snapper : otherSide(snapper);
    pointsOf(s, taker) += s.PointsInPlay;
    s.PointsInPlay = 0;
    return taker;
}

std::optional<SnapSide> snapWinner(const SharedState& s)
{
    if (s.PointsA >= SnapTotal)
        return SnapSide::Left;
    if (s.PointsB >= SnapTotal)
        return SnapSide::Right;
    return std::nullopt;
}

int drawNewPicture(Random& random, int shown)
{
    int drawn;
    do
        drawn = random.below(PictureCount);
    while (drawn == shown);
    return drawn;
}
