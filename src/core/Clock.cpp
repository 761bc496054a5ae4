// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <QDateTime>
#include <QTimer>
#include <algorithm>

Timer::Timer(Clock& clock, int intervalMs, std::function<void()> onTick)
    : clock_(clock), interval_(intervalMs), onTick_(std::move(onTick))
{
}

Timer::~Timer()
{
    clock_.disarm(*this);
}

void Timer::setInterval(int ms)
{
    interval_ = ms;
    if (active_)
        clock_.arm(*this, interval_);
}

void Timer::start()
{
    if (active_)
        return;
    active_ = true;
    clock_.arm(*this, interval_);
}

void Timer::stop()
{
    active_ = false;
    clock_.disarm(*this);
}

void Timer::fire()
{
    if (!active_)
        return;
    clock_.arm(*this, interval_);  // the next tick, unless the handler stops us
    if (onTick_)
        onTick_();
}

QtClock::~QtClock()
{
    for (auto& [timer, qtimer] : timers_)
        delete qtimer;
}

void QtClock::arm(Timer& timer, int ms)
{
    QTimer*& qtimer = timers_[&timer];
    if (!qtimer) {
        qtimer = new QTimer;
        qtimer->setTimerType(Qt::PreciseTimer);
        qtimer->setSingleShot(true);
        QObject::connect(qtimer, &QTimer::timeout, [&timer] { timer.fire(); });
    }
    qtimer->start(ms);
}

void QtClock::disarm(Timer& timer)
{
    auto found = timers_.find(&timer);
    if (found != timers_.end())
        found->second->stop();
}

qint64 QtClock::now() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

void VirtualClock::arm(Timer& timer, int ms)
{
    due_[&timer] = Due{now_ + ms, armedCount_++};
}

void VirtualClock::disarm(Timer& timer)
{
    due_.erase(&timer);
}

bool VirtualClock::isArmed(const Timer& timer) const
{
    return due_.count(const_cast<Timer*>(&timer)) != 0;
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 end = now_ + ms;
    for (;;) {
        auto next = due_.end();
        for (auto it = due_.begin(); it != due_.end(); ++it) {
            const bool earlier = next == due_.end() || it->second.at < next->second.at
                || (it->second.at == next->second.at && it->second.order < next->second.order);
            if (it->second.at <= end && earlier)
                next = it;
        }
        if (next == due_.end())
            break;
        Timer* timer = next->first;
        now_ = next->second.at;
        due_.erase(next);
        timer->fire();
    }
    now_ = std::max(now_, end);  // a tick may itself have moved time further on
}
