// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

class Random;

// A random order of the numbers 0 .. count - 1, drawn the way every game
// shuffles: for each place, floor(r * count), drawn again until it is a
// number not placed yet.
std::vector<int> drawOrder(Random& random, int count);
