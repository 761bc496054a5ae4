// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class Random;
struct SharedState;

// The rules of "¡Burro!" that need no window: the points that go into the pot
// with every new picture, the keys that count as a snap, who takes the pot,
// and the draw of a new picture. Players are numbered as CurrentPlayer numbers
// them (core/Players.h): player A's picture is on the left, player B's on the
// right.
//
// The 50 points are always all on the table: PointsA + PointsB +
// PointsInPlay = 50. Each player starts with 25 and the pot with none.

inline constexpr int SnapTotal = 50;
inline constexpr int SnapStartingPoints = 25;
// The key code with which the computer snaps; no key on the keyboard types it.
inline constexpr int ComputerSnapKey = 1;

// Both players back at 25 points and the pot empty.
void resetSnapPoints(SharedState& s);

// The pot holds all 50 points: nobody claimed it in time and nobody wins.
bool potIsFull(const SharedState& s);

// A new picture on `player`'s side costs that player a point, which goes into
// the pot; a player with no points left pays nothing, and the other pays
// instead.
void payIntoPot(SharedState& s, int player);

// The player whose key `code` is: lower-case letters count as their capitals,
// and ComputerSnapKey is the computer's (player B's) snap. Nothing for any
// other key. In a one-player game player B's key is only the placeholder "?"
// shown beside the computer's name, so no key on the keyboard snaps for the
// computer.
std::optional<int> snapperOf(int code, const SharedState& s);

// A snap is right when both sides show a word, and the same one.
bool snapIsRight(int sideAPicture, int sideBPicture, bool bothWordsShown);

// The pot goes to the snapper when the snap is right, to the other player
// when it is wrong; the pot is then empty. Returns the player who took it.
int awardPot(SharedState& s, int snapper, bool right);

// The player who holds all 50 points, if one does: that player has won.
std::optional<int> snapWinner(const SharedState& s);

// The next picture of a side: a word of the nine drawn as floor(9 r), drawn
// again until it differs from the one the side shows (-1 for none). The other
// side's picture may come up: that is how the two sides come to match.
int drawNewPicture(Random& random, int shown);
