// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// Loads every built-in topic from the content in `folder` the way a game
// does, and checks that every word's recording can be played. Returns one
// line for each problem; none when everything is in place. For technicians
// who install the program, and for the package's own check.
QStringList checkContent(const QString& folder);
