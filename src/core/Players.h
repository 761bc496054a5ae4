// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SharedState.h"

#include <QColor>
#include <QString>

// The two players of the picture-word games, as CurrentPlayer numbers them:
// 1 is player A, 2 is player B, who is the computer when one person plays.

inline constexpr int PlayerA = 1;
inline constexpr int PlayerB = 2;

inline const QColor PlayerAColour{0x00, 0x00, 0xFF};
inline const QColor PlayerBColour{0xFF, 0x00, 0x00};

constexpr int otherPlayer(int player) { return player == PlayerA ? PlayerB : PlayerA; }
inline const QColor& playerColour(int player) { return player == PlayerA ? PlayerAColour : PlayerBColour; }

inline const QString& playerName(const SharedState& s, int player)
{
    return player == PlayerA ? s.PlayerAName : s.PlayerBName;
}
inline int& pointsOf(SharedState& s, int player) { return player == PlayerA ? s.PointsA : s.PointsB; }

// A name is the computer's when it reads "El ordenador": the turn label
// names the player to move, and that player is the computer exactly then.
inline bool isComputer(const QString& name) { return name == ComputerName; }
inline bool computerToMove(const SharedState& s) { return isComputer(playerName(s, s.CurrentPlayer)); }

// The English tool-tip of a line that praises or names a player.
inline QString winsToolTip(const QString& name)
{
    return isComputer(name) ? QStringLiteral(" The computer wins! ") : " " + name + " wins! ";
}
