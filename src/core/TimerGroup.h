// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Clock.h"

#include <initializer_list>
#include <vector>

// Timers that stop together: a game hands its timers to its frame once, and
// every stop of the game stops them all.
class TimerGroup {
public:
    void add(std::initializer_list<Timer*> timers) { timers_.insert(timers_.end(), timers); }
    void stopAll()
    {
        for (Timer* timer : timers_)
            timer->stop();
    }

private:
    std::vector<Timer*> timers_;
};
