// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual clock that tests play games on, and the timers on it.
#include "core/Clock.h"

#include <QTest>

class TestSeams : public QObject {
    Q_OBJECT
private slots:
    void timersTickInTimeOrder();
    void aTickMayStopOrRestartTimers();
    void changingTheIntervalRestartsTheCount();
    void aTickThatAdvancesTheClockNeverSendsTimeBack();
};

void TestSeams::timersTickInTimeOrder()
{
    VirtualClock clock;
    QStringList ticks;
    // Each tick records the clock's time when it ran, so the list shows both the order and the
    // moment of every tick.
    Timer slow(clock, 50, [&] { ticks << QStringLiteral("slow@%1").arg(clock.now()); });
    Timer fast(clock, 20, [&] { ticks << QStringLiteral("fast@%1").arg(clock.now()); });
    slow.start();
    fast.start();
    clock.advance(60);
    // Due times are handled in order across timers: fast at 20 and 40, slow at 50, then fast at
    // 60, while slow's next tick at 100 lies beyond 60.
    QCOMPARE(ticks, (QStringList{"fast@20", "fast@40", "slow@50", "fast@60"}));
    QCOMPARE(clock.now(), 60);
}

void TestSeams::aTickMayStopOrRestartTimers()
{
    VirtualClock clock;
    int onceTicks = 0, chainedTicks = 0;
    Timer chained(clock, 30, [&] { ++chainedTicks; });
    // Given no action yet, because the action has to refer to `once` itself.
    Timer once(clock, 10, {});
    once.setOnTick([&] {
        once.stop();
        ++onceTicks;
        chained.start();
    });
    once.start();
    clock.advance(10);
    QCOMPARE(onceTicks, 1);
    QVERIFY(!once.isActive());
    // chained was started at 10 with an interval of 30, so it is due at 40: nothing happens at 39,
    // one tick at 40.
    clock.advance(29);
    QCOMPARE(chainedTicks, 0);
    clock.advance(1);
    QCOMPARE(chainedTicks, 1);
    clock.advance(1000);
    QCOMPARE(onceTicks, 1);
}

void TestSeams::changingTheIntervalRestartsTheCount()
{
    VirtualClock clock;
    int ticks = 0;
    Timer timer(clock, 100, [&] { ++ticks; });
    timer.start();
    clock.advance(90);
    // A new interval counts from now: 90 + 20 gives a tick at 110, not at 100.
    timer.setInterval(20);
    clock.advance(19);
    QCOMPARE(ticks, 0);
    clock.advance(1);
    QCOMPARE(ticks, 1);
    timer.stop();
    // Setting the interval of a stopped timer does not start it.
    timer.setInterval(5);
    clock.advance(100);
    QCOMPARE(ticks, 1);
}

void TestSeams::aTickThatAdvancesTheClockNeverSendsTimeBack()
{
    // A dialog opened by a tick lets the person take their time.
    VirtualClock clock;
    QList<qint64> later;
    Timer after(clock, 50, [&] { later << clock.now(); });
    Timer dialog(clock, 10, {});
    dialog.setOnTick([&] {
        dialog.stop();
        after.start();
        // The clock jumps from 10 to 110 inside the tick, running after at 60 and 110; the outer
        // advance to 20 then leaves the clock at 110.
        clock.advance(100);
    });
    dialog.start();
    clock.advance(20);
    QCOMPARE(clock.now(), 110);
    QCOMPARE(later, (QList<qint64>{60, 110}));
    clock.advance(50);
    QCOMPARE(later.last(), 160);
}

QTEST_GUILESS_MAIN(TestSeams)
#include "test_seams.moc"
