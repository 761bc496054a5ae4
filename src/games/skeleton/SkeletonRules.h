// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// The rules of the skeleton game: plain functions that need no widget, so
// that its tests call them directly. A real game keeps its rules here too.

// The picture to show after `shown` (-1 before the first) in a set of
// `count`; none once every picture was shown.
std::optional<int> nextPicture(int shown, int count);
