// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <map>

class Timer;

// Where timers get their ticks from: Qt's event loop in the program, a
// virtual time line in tests (VirtualClock), so that a test can play a whole
// game in milliseconds.
class Clock {
public:
    virtual ~Clock() = default;
    // Makes `timer` tick after `ms`, replacing any tick it was waiting for.
    virtual void arm(Timer& timer, int ms) = 0;
    virtual void disarm(Timer& timer) = 0;
    // Milliseconds since some fixed start; seeds the random source.
    virtual qint64 now() const = 0;
};

// A window's timer: ticks every interval while enabled. A tick handler that
// wants a single tick stops the timer itself. Changing the interval of a
// running timer restarts its count.
class Timer {
public:
    Timer(Clock& clock, int intervalMs, std::function<void()> onTick = {});
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setOnTick(std::function<void()> onTick) { onTick_ = std::move(onTick); }
    void setInterval(int ms);
    int interval() const { return interval_; }
    void start();
    void stop();
    void setEnabled(bool on) { on ? start() : stop(); }
    bool isActive() const { return active_; }

    // Called by the clock when the timer is due.
    void fire();

private:
    Clock& clock_;
    int interval_;
    bool active_ = false;
    std::function<void()> onTick_;
};

// The program's clock: one QTimer for each armed Timer.
class QtClock : public Clock {
public:
    ~QtClock() override;
    void arm(Timer& timer, int ms) override;
    void disarm(Timer& timer) override;
    qint64 now() const override;

private:
    std::map<Timer*, class QTimer*> timers_;
};

// A clock whose time moves only when told to. Ticks that fall due during
// advance() fire in time order (ties in the order they were armed), and a
// tick may arm or disarm timers, its own included, or advance the clock
// itself (as a person at a dialog opened by the tick does); time never goes
// back.
class VirtualClock : public Clock {
public:
    void arm(Timer& timer, int ms) override;
    void disarm(Timer& timer) override;
    qint64 now() const override { return now_; }

    void advance(qint64 ms);
    // Whether `timer` waits for a tick, and when it falls due.
    bool isArmed(const Timer& timer) const;

private:
    struct Due {
        qint64 at;
        quint64 order;
    };
    qint64 now_ = 0;
    quint64 armedCount_ = 0;
    std::map<Timer*, Due> due_;
};
