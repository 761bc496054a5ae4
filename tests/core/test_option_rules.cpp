// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's reaction time in "¡Burro!", from the snap speed and the
// level.
#include "core/OptionRules.h"

#include <QTest>

class TestOptionRules : public QObject {
    Q_OBJECT
private slots:
    void reactionTime_data();
    void reactionTime();
};

void TestOptionRules::reactionTime_data()
{
    QTest::addColumn<int>("snapInterval");
    QTest::addColumn<int>("beginner");
    QTest::addColumn<int>("intermediate");
    QTest::addColumn<int>("expert");
    QTest::newRow("at start") << 1500 << 1350 << 900 << 525;
    QTest::newRow("fastest") << 1000 << 900 << 600 << 350;
    QTest::newRow("slowest") << 2500 << 2250 << 1500 << 875;
    // 1017 × 3.5 = 3559.5 rounds to 3560 before the division; cut off it
    // would give 355.
    QTest::newRow("expert rounds first") << 1017 << 915 << 610 << 356;
    QTest::newRow("remainders dropped") << 1999 << 1799 << 1199 << 699;
}

void TestOptionRules::reactionTime()
{
    QFETCH(int, snapInterval);
    QTEST(ReactionTime(snapInterval, 1), "beginner");
    QTEST(ReactionTime(snapInterval, 2), "intermediate");
    QTEST(ReactionTime(snapInterval, 3), "expert");
}

QTEST_GUILESS_MAIN(TestOptionRules)
#include "test_option_rules.moc"
