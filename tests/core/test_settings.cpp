// SPDX-License-Identifier: GPL-3.0-or-later
// What a class sets, kept between runs: every value comes back, a file the
// program cannot trust is ignored and left alone, and the program always
// starts. Every file lives in a temporary folder, never in the real home.
#include "core/Settings.h"
#include "core/SharedState.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theFileLivesInTheDesktopsConfigFolder();
    void everyRememberedValueComesBack();
    void nothingRememberedGivesTheDefaults();
    void handEditedValuesOutOfRangeAreDropped();
    void anUntrustedFileIsIgnoredAndLeftAlone_data();
    void anUntrustedFileIsIgnoredAndLeftAlone();
    void aReadOnlyFileIsReadButNotWritten();
    void aFolderThatCannotBeMadeSaysSoOnce();
    void forgettingRemovesTheFile();

private:
    // Every path the tests use lies inside the temporary folder.
    QString fileIn(const QString& name) const { return folder_.filePath(name); }
    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray contents(const QString& path);

    QTemporaryDir folder_;
};

// Collects the lines a Settings says, instead of standard error.
struct Lines {
    QStringList said;
    // The returned function keeps `this`, so each Lines is declared before the Settings using it
    // and outlives it.
    Settings::Warn sink()
    {
        return [this](const QString& line) { said << line; };
    }
};

void TestSettings::initTestCase()
{
    // If the temporary folder could not be made, every path below would point to a place that does
    // not exist.
    QVERIFY(folder_.isValid());
}

void TestSettings::writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray TestSettings::contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSettings::theFileLivesInTheDesktopsConfigFolder()
{
    // The variable is saved and put back, so later tests see it as it was.
    const QByteArray before = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
    QCOMPARE(Settings::defaultFile(), folder_.path() + "/lorvanta/lorvanta.conf");
    qputenv("XDG_CONFIG_HOME", before);
}

void TestSettings::everyRememberedValueComesBack()
{
    const QString path = fileIn("everything/lorvanta.conf");  // a folder not made yet
    {
        // Scoped so that this Settings is destroyed before `again` reads the same file.
        Settings settings(path);
        SharedState state;
        state.Difficulty = 1;
        state.SnapInterval = 2200;
        state.HideUsedWords = false;
        state.CapitalLetters = true;
        state.ShowKeyboard = true;
        state.SoundEffectsOn = false;
        state.TwoPlayers = true;
        // A non-ASCII name checks that letters outside ASCII come back unchanged.
        state.PlayerAName = u"Begoña"_s;
        state.PlayerBName = "Luis";
        state.PlayerAKey = 'Q';
        state.PlayerBKey = 'P';
        settings.rememberOptions(state);
        settings.rememberPlayers(state);
        settings.rememberMusic(false);
        settings.rememberLastWordFile(u"/home/profe/Vocabulario/cocina.txt"_s);
        settings.rememberFullScreen(true);
        settings.rememberScale(ScaleChoice::Normal);
        settings.rememberFittedScale({2.5, QSize(1536, 864)});
        settings.setValue("topics/ownOnly", true);
    }
    Lines lines;
    const Settings again(path, Settings::Start::Remember, lines.sink());
    SharedState state;
    again.restoreOptions(state);
    QCOMPARE(state.Difficulty, 1);
    QCOMPARE(state.SnapInterval, 2200);
    QCOMPARE(state.HideUsedWords, false);
    QCOMPARE(state.CapitalLetters, true);
    QCOMPARE(state.ShowKeyboard, true);
    QCOMPARE(state.SoundEffectsOn, false);
    QCOMPARE(again.players(), (RememberedPlayers{true, u"Begoña"_s, "Luis", 'Q', 'P'}));
    QCOMPARE(again.musicOn(), false);
    QCOMPARE(again.lastWordFile(), u"/home/profe/Vocabulario/cocina.txt"_s);
    QCOMPARE(again.fullScreen(), true);
    QCOMPARE(again.scale(), ScaleChoice::Normal);
    QCOMPARE(again.fittedScale(), (FittedScale{2.5, QSize(1536, 864)}));
    QCOMPARE(again.value("topics/ownOnly").toBool(), true);
    // A file that can be trusted makes the Settings say nothing.
    QVERIFY(lines.said.isEmpty());
}

void TestSettings::nothingRememberedGivesTheDefaults()
{
    const Settings settings(fileIn("none.conf"));
    SharedState state;
    settings.restoreOptions(state);
    const SharedState fresh;
    QCOMPARE(state.Difficulty, fresh.Difficulty);
    QCOMPARE(state.SnapInterval, fresh.SnapInterval);
    QCOMPARE(state.HideUsedWords, fresh.HideUsedWords);
    QCOMPARE(state.SoundEffectsOn, fresh.SoundEffectsOn);
    // Compared with true itself, not with a fresh SharedState.
    QCOMPARE(state.TwoPlayers, true);
    QCOMPARE(settings.musicOn(), true);
    QCOMPARE(settings.players(), RememberedPlayers{});
    QCOMPARE(settings.fullScreen(), false);
    QCOMPARE(settings.scale(), ScaleChoice::FollowScreen);
    QVERIFY(!settings.fittedScale());
    QCOMPARE(settings.value("topics/ownOnly", 7).toInt(), 7);
    QVERIFY(!QFile::exists(fileIn("none.conf")));  // reading writes nothing
}

void TestSettings::handEditedValuesOutOfRangeAreDropped()
{
    const QString path = fileIn("edited.conf");
    // Each bad value falls back on its own: difficulty 9 gives 2, snapInterval 50 gives 1500,
    // "maybe" gives false, the long name gives "", both keys give 0, music stays on and the fitted
    // scale is dropped, while nameB=Ana is kept.
    writeFile(path, "[options]\ndifficulty=9\nsnapInterval=50\ncapitalLetters=maybe\n"
                    "[players]\nnameA=A name far longer than the twenty-five letters\nkeyA=97\nnameB=Ana\nkeyB=B\n"
                    "[sound]\nmusic=0\n[screen]\nfittedScale=40\nfittedArea=@Size(1280 720)\n");
    const Settings settings(path);
    SharedState state;
    settings.restoreOptions(state);
    QCOMPARE(state.Difficulty, 2);
    QCOMPARE(state.SnapInterval, 1500);
    QCOMPARE(state.CapitalLetters, false);
    QCOMPARE(settings.players(), (RememberedPlayers{true, "", "Ana", 0, 0}));
    QCOMPARE(settings.musicOn(), true);
    QVERIFY(!settings.fittedScale());
}

void TestSettings::anUntrustedFileIsIgnoredAndLeftAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("said");
    const int readWrite = QFile::ReadOwner | QFile::WriteOwner;
    QTest::newRow("damaged") << QByteArray("[options]\ndifficulty=1\nnot a setting\n") << readWrite << "damaged";
    // The length is given so that the zero byte and what follows stay in the data.
    QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01[\x02", 6) << readWrite << "damaged";
    QTest::newRow("newer") << QByteArray("version=2\n[options]\ndifficulty=1\n") << readWrite << "newer";
    // Only write permission, so opening the file for reading fails.
    QTest::newRow("unreadable") << QByteArray("[options]\ndifficulty=1\n") << int(QFile::WriteOwner) << "cannot read";
}

void TestSettings::anUntrustedFileIsIgnoredAndLeftAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, permissions);
    QFETCH(QString, said);
    // One file per data row, named after its tag, so rows never share a file.
    const QString path = fileIn(QStringLiteral("untrusted-%1.conf").arg(QTest::currentDataTag()));
    writeFile(path, bytes);
    QVERIFY(QFile::setPermissions(path, QFile::Permissions(permissions)));

    Lines lines;
    Settings settings(path, Settings::Start::Remember, lines.sink());
    SharedState state;
    settings.restoreOptions(state);
    // The file's difficulty=1 is ignored, and the default 2 comes back.
    QCOMPARE(state.Difficulty, 2);
    SharedState changed;
    changed.Difficulty = 3;
    settings.rememberOptions(changed);
    settings.rememberMusic(false);

    // Two later writes still give only the one line, and the file keeps its bytes.
    QCOMPARE(lines.said.size(), 1);
    QVERIFY2(lines.said.constFirst().contains(said), qPrintable(lines.said.constFirst()));
    QVERIFY(lines.said.constFirst().contains(path));
    // Read permission is given back so that contents() can read the file.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(contents(path), bytes);
}

void TestSettings::aReadOnlyFileIsReadButNotWritten()
{
    const QString path = fileIn("locked.conf");
    const QByteArray bytes("[options]\ndifficulty=1\n");
    writeFile(path, bytes);
    // Read permission only: the values are read, but nothing is written back.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));

    Lines lines;
    Settings settings(path, Settings::Start::Remember, lines.sink());
    SharedState state;
    settings.restoreOptions(state);
    QCOMPARE(state.Difficulty, 1);
    settings.rememberMusic(false);
    QCOMPARE(lines.said.size(), 1);
    QVERIFY(lines.said.constFirst().contains("read-only"));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(contents(path), bytes);
}

void TestSettings::aFolderThatCannotBeMadeSaysSoOnce()
{
    // A plain file where the folder has to go, so the folder cannot be made.
    writeFile(fileIn("plain-file"), "not a folder");
    Lines lines;
    Settings settings(fileIn("plain-file/lorvanta.conf"), Settings::Start::Remember, lines.sink());
    settings.rememberMusic(false);
    settings.rememberFullScreen(true);
    // Two writes fail, yet the problem is said only once.
    QCOMPARE(lines.said.size(), 1);
    QVERIFY(lines.said.constFirst().contains("cannot write"));
}

void TestSettings::forgettingRemovesTheFile()
{
    const QString path = fileIn("forget.conf");
    // A temporary Settings, destroyed at the end of this statement, leaves the file written.
    Settings(path).rememberFullScreen(true);
    QVERIFY(QFile::exists(path));
    // Start::Forget gives the defaults and removes the file that was remembered.
    const Settings fresh(path, Settings::Start::Forget);
    QCOMPARE(fresh.fullScreen(), false);
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
