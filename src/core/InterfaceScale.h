// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <optional>

// The outer size of the menu and of every game window at 1x; the dialogs are
// smaller, so a scale at which these fit fits every window.
inline constexpr QSize MainWindowSize(934, 704);

// The one factor the whole interface is drawn at, for a screen whose free
// area (without the desktop's panels) is `available`: the largest half step
// (1, 1.5, 2, 2.5 ...) at which a main window fits, so that a 1366 x 768
// screen keeps 1x, 1920 x 1080 takes 1.5 and 3840 x 2160 takes 3. A screen
// smaller than the window keeps 1x too.
double fittingScale(QSize available);

// The factor the running application draws its windows at (its screens'
// device pixel ratio); 1 without a graphical application, as in rule tests.
double interfaceScale();

// A --scale value: a number from 1 to 4; nothing for anything else.
std::optional<double> scaleFromText(const QString& text);
