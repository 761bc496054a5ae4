// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawOrder.h"

#include "core/Random.h"

#include <algorithm>

std::vector<int> drawOrder(Random& random, int count)
{
    std::vector<int> order;
    order.reserve(count);
    while (static_cast<int>(order.size()) < count) {
        const int drawn = random.below(count);
        if (std::find(order.begin(), order.end(), drawn) == order.end())
            order.push_back(drawn);
    }
    return order;
}
