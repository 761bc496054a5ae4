// SPDX-License-Identifier: GPL-3.0-or-later
// The application starts at the scale that fits the screen, and starts once
// on the screen of the last run: twice only on a screen it has not seen.
// The screens are the offscreen platform's, of the sizes each case gives.
#include "app/ScaledStart.h"
#include "core/Settings.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestScaledStart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startsAtTheScaleThatFits_data();
    void startsAtTheScaleThatFits();
    void aScreenSeenBeforeTakesOneStart();
    void theDesktopsOwnFactorIsKept();

private:
    struct Started {
        int starts = 0;
        double scale = 0;          // the factor the windows are drawn at
        QSize screen;              // the screen as the windows see it, times that factor
        QByteArray leftToOthers;   // QT_SCALE_FACTOR for the programs it starts
    };
    // Starts the application on a screen of `size` as the program would.
    Started startOn(QSize size, Settings& settings, std::optional<double> asked = {});

    QTemporaryDir folder_;
};

void TestScaledStart::initTestCase()
{
    QVERIFY(folder_.isValid());
    qunsetenv("QT_SCALE_FACTOR");
}

TestScaledStart::Started TestScaledStart::startOn(QSize size, Settings& settings, std::optional<double> asked)
{
    const QString config = folder_.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral(R"({"screens": [{"name": "projector", "x": 0, "y": 0, "width": %1, "height": %2,
                                               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    char name[] = "lorvanta";
    char* argv[] = {name, nullptr};
    const ScaledApplication application(1, argv, settings, asked, false);
    const double scale = qApp->devicePixelRatio();
    return {application.starts(), scale, QGuiApplication::primaryScreen()->geometry().size() * scale,
            qgetenv("QT_SCALE_FACTOR")};
}

void TestScaledStart::startsAtTheScaleThatFits_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("asked");  // 0: not asked
    QTest::addColumn<bool>("normalSize");
    QTest::addColumn<double>("scale");
    QTest::newRow("1366 x 768") << QSize(1366, 768) << 0.0 << false << 1.0;
    QTest::newRow("1080p") << QSize(1920, 1080) << 0.0 << false << 1.5;
    QTest::newRow("4K") << QSize(3840, 2160) << 0.0 << false << 3.0;
    QTest::newRow("4K, the class chose 1x") << QSize(3840, 2160) << 0.0 << true << 1.0;
    QTest::newRow("4K, --scale=2") << QSize(3840, 2160) << 2.0 << false << 2.0;
    QTest::newRow("1080p, --scale=1") << QSize(1920, 1080) << 1.0 << false << 1.0;
}

void TestScaledStart::startsAtTheScaleThatFits()
{
    QFETCH(QSize, screen);
    QFETCH(double, asked);
    QFETCH(bool, normalSize);
    QFETCH(double, scale);
    Settings settings(folder_.filePath(QString(QTest::currentDataTag()) + ".conf"));
    if (normalSize)
        settings.rememberScale(ScaleChoice::Normal);
    const Started started = startOn(screen, settings, asked ? std::optional(asked) : std::nullopt);
    QCOMPARE(started.scale, scale);
    QCOMPARE(started.screen, screen);
    QCOMPARE(started.leftToOthers, QByteArray());
}

void TestScaledStart::aScreenSeenBeforeTakesOneStart()
{
    Settings settings(folder_.filePath("seen.conf"));
    const auto starts = [&](QSize screen) { return startOn(screen, settings).starts; };
    QCOMPARE(starts(QSize(1920, 1080)), 2);  // the first run: a look at 1x, then 1.5
    QCOMPARE(starts(QSize(1920, 1080)), 1);
    QCOMPARE(starts(QSize(1920, 1080)), 1);
    QCOMPARE(starts(QSize(3840, 2160)), 2);  // a new panel
    QCOMPARE(starts(QSize(3840, 2160)), 1);
    QCOMPARE(starts(QSize(1366, 768)), 2);  // an older projector
    QCOMPARE(starts(QSize(1366, 768)), 1);
    // Another screen that the same scale fits best needs no second start.
    QCOMPARE(starts(QSize(1280, 800)), 1);
    QCOMPARE(starts(QSize(1280, 800)), 1);
}

void TestScaledStart::theDesktopsOwnFactorIsKept()
{
    Settings settings(folder_.filePath("desktop.conf"));
    qputenv("QT_SCALE_FACTOR", "1.25");
    const Started started = startOn(QSize(3840, 2160), settings);
    qunsetenv("QT_SCALE_FACTOR");
    QCOMPARE(started.starts, 1);
    QCOMPARE(started.scale, 1.25);
    QCOMPARE(started.leftToOthers, QByteArray("1.25"));
    QVERIFY(!settings.fittedScale());
}

QTEST_APPLESS_MAIN(TestScaledStart)
#include "test_scaled_start.moc"
