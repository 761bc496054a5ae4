// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The whole interface is drawn at one scale: Qt multiplies every window,
// font, line and click by the factor given to it before the application
// starts, so the windows keep their layout in their own pixels and need know
// nothing of it.

// Chooses that factor before the application is made: `asked` (from the
// command line) where given, else 1 when the class chose the windows' own
// size, else the largest that fits the screen they open on, which a short
// look at the screens finds. A desktop that sets QT_SCALE_FACTOR itself
// keeps its own.
void chooseInterfaceScale(int argc, char** argv, std::optional<double> asked, bool normalSize);

// Once the application is made: the factor stays with this program, not with
// the programs it starts (the browser that opens the help's link).
void keepInterfaceScaleToThisProgram();
