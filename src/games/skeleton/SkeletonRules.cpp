// SPDX-License-Identifier: GPL-3.0-or-later
#include "SkeletonRules.h"

std::optional<int> nextPicture(int shown, int count)
{
    // Example with count 3: shown -1 gives 0, shown 2 gives none; a count of 0 gives none at once.
    if (shown + 1 >= count)
        return std::nullopt;
    return shown + 1;
}
