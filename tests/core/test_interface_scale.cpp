// SPDX-License-Identifier: GPL-3.0-or-later
// The one factor the interface is drawn at, from the size of the screen.
#include "core/InterfaceScale.h"

#include <QTest>

class TestInterfaceScale : public QObject {
    Q_OBJECT
private slots:
    void fitsTheScreen_data();
    void fitsTheScreen();
    void commandLineValues_data();
    void commandLineValues();
};

// The "with a panel" rows show that the height left after a taskbar decides the factor. At 1920 x
// 1040 the factor falls to 1.0, while 1920 x 1080 gets 1.5.
void TestInterfaceScale::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    QTest::newRow("older projector") << QSize(1366, 768) << 1.0;
    QTest::newRow("1280 x 800") << QSize(1280, 800) << 1.0;
    QTest::newRow("the window exactly") << QSize(934, 704) << 1.0;
    QTest::newRow("1080p") << QSize(1920, 1080) << 1.5;
    QTest::newRow("1080p with a panel") << QSize(1920, 1040) << 1.0;
    QTest::newRow("1920 x 1200") << QSize(1920, 1200) << 1.5;
    QTest::newRow("1440p") << QSize(2560, 1440) << 2.0;
    QTest::newRow("4K") << QSize(3840, 2160) << 3.0;
    QTest::newRow("4K with a panel") << QSize(3840, 2112) << 3.0;
    QTest::newRow("narrow but tall") << QSize(1401, 2000) << 1.5;
    QTest::newRow("800 x 600") << QSize(800, 600) << 1.0;
    QTest::newRow("tiny") << QSize(320, 240) << 1.0;
}

void TestInterfaceScale::fitsTheScreen()
{
    QFETCH(QSize, available);
    QFETCH(double, scale);
    QCOMPARE(fittingScale(available), scale);
    // The main window's size at the chosen factor, each side rounded to whole pixels.
    const QSize drawn(qRound(MainWindowSize.width() * scale), qRound(MainWindowSize.height() * scale));
    // Where the window fits at all, it fits at the scale chosen.
    if (available.expandedTo(MainWindowSize) == available)
        QVERIFY(available.expandedTo(drawn) == available);
}

void TestInterfaceScale::commandLineValues_data()
{
    QTest::addColumn<QString>("text");
    // A 0 in this column means scaleFromText gave no value; the rows accept 1 to 4 and refuse
    // 0.85, 10, a word and empty text.
    QTest::addColumn<double>("scale");  // 0: refused
    QTest::newRow("1") << "1" << 1.0;
    QTest::newRow("1.5") << "1.5" << 1.5;
    QTest::newRow("4") << "4" << 4.0;
    QTest::newRow("below 1") << "0.85" << 0.0;
    QTest::newRow("too large") << "10" << 0.0;
    QTest::newRow("a word") << "big" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TestInterfaceScale::commandLineValues()
{
    QFETCH(QString, text);
    QFETCH(double, scale);
    // value_or(0.0) folds a refused text into 0, so one double column covers both outcomes.
    QCOMPARE(scaleFromText(text).value_or(0.0), scale);
}

QTEST_APPLESS_MAIN(TestInterfaceScale)
#include "test_interface_scale.moc"
