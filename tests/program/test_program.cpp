// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a terminal starts it: what it answers, and how it ends when
// it cannot open its windows or is given what it does not know.
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
};

void TestProgram::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");  // NAME=value to set, NAME alone to take away
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // patterns the whole output must match
    QTest::addColumn<QString>("err");

    const QStringList noDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const QStringList offscreen{"QT_QPA_PLATFORM=offscreen"};
    const QString usage = "\n\nUsage: \\S+ \\[options\\]\n(.|\n)*--check-content(.|\n)*";
    QTest::newRow("version") << QStringList{"--version"} << noDisplay << 0 << "lorvanta \\d+\\.\\d+\n" << "";
    QTest::newRow("help") << QStringList{"-h"} << noDisplay << 0 << "(.|\n)*--version(.|\n)*" << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << offscreen << 2 << ""
                                    << "lorvanta: Unknown option 'bogus'\\." + usage;
    QTest::newRow("unknown option beside --version") << QStringList{"--version", "--bogus"} << noDisplay << 2 << ""
                                                      << "lorvanta: Unknown option 'bogus'\\." + usage;
    QTest::newRow("scale out of range") << QStringList{"--scale=10"} << offscreen << 2 << ""
                                        << "lorvanta: --scale takes a number from 1 to 4\n";
    QTest::newRow("stray argument") << QStringList{"animales.txt"} << offscreen << 2 << ""
                                    << "lorvanta: unexpected argument 'animales\\.txt'\\." + usage;
    // Qt alone would abort with a page of advice about reinstalling.
    QTest::newRow("no display") << QStringList{} << noDisplay << 1 << ""
                                << "lorvanta: there is no display \\(neither DISPLAY nor WAYLAND_DISPLAY is set\\)[^\n]*\n";
    QTest::newRow("display not there") << QStringList{} << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=:4271", "WAYLAND_DISPLAY"}
                                       << 1 << "" << "lorvanta: it cannot open its windows: [^\n]*:4271[^\n]*\n";
}

void TestProgram::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QTemporaryDir runtime;  // Qt warns on the terminal without a runtime folder
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    variables.insert("XDG_RUNTIME_DIR", runtime.path());
    variables.insert("XDG_CONFIG_HOME", runtime.path());  // the settings it keeps stay out of the home folder
    for (const QString& setting : environment) {
        const qsizetype equals = setting.indexOf('=');
        if (equals < 0)
            variables.remove(setting);
        else
            variables.insert(setting.left(equals), setting.mid(equals + 1));
    }
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QCoreApplication::applicationDirPath() + "/lorvanta", arguments);
    QVERIFY(program.waitForFinished(30000));
    const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(stdOut).hasMatch(), qPrintable(stdOut));
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(err)).match(stdErr).hasMatch(), qPrintable(stdErr));
}

QTEST_GUILESS_MAIN(TestProgram)
#include "test_program.moc"
