// SPDX-License-Identifier: GPL-3.0-or-later
// What a class sets comes back at the next start: the program is set up
// through its own windows, ended, started again on the same settings file,
// and finds everything as the class left it.
#include "dialogs/GetNames.h"
#include "dialogs/GetWords.h"
#include "dialogs/Options.h"
#include "help/Help.h"
#include "menu/Menu.h"
#include "topics/MyTopics.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

// Each test writes its settings to its own file in the shared temporary folder, so a test never
// starts on the other test's settings.
class TestRemembered : public QObject {
    Q_OBJECT
private slots:
    void init();
    void everyChoiceComesBackAfterARestart();
    void aBrokenSettingsFileStillStartsTheProgram();

private:
    void changeEverything(TestApp& t);
    // The word set "cocina" that init writes and that "Otros" is pointed at.
    QString wordFile() const { return folder_.filePath("cocina.txt"); }

    QTemporaryDir folder_;
    QString settingsFile_;
};

namespace {

// The set-up opened the way a game's opening opens it.
void openPlayers(TestApp& t, Game game, std::function<void(GetNames&)> person)
{
    t.state().CurrentGame = game;
    t.app.getNames().prepareForOpening();
    // The answer is queued before the dialog opens, so it acts on the dialog once it is shown.
    t.modal.respond([person](QDialog& dialog) {
        QApplication::setActiveWindow(&dialog);
        person(static_cast<GetNames&>(dialog));
    });
    t.app.openDialog(t.app.getNames());
}

void openOptions(TestApp& t, Game game, std::function<void(Options&)> person)
{
    t.state().CurrentGame = game;
    t.modal.respond([person](QDialog& dialog) { person(static_cast<Options&>(dialog)); });
    t.app.openOptions();
}

// "Otros" in the topic chooser; `files` is the person at the file dialog.
void chooseOtros(TestApp& t, std::function<void(QFileDialog&)> files)
{
    // The file dialog's answer is queued inside the chooser's answer, just before the double click
    // on "Otros" opens that dialog.
    t.modal.respond([&t, files](QDialog& chooser) {
        t.modal.respond([files](QDialog& dialog) { files(static_cast<QFileDialog&>(dialog)); });
        QTest::mouseDClick(static_cast<GetWords&>(chooser).FileTitle[OtherFilesLabel], Qt::LeftButton);
    });
    t.app.askForTopic();
}

}  // namespace

void TestRemembered::init()
{
    QVERIFY(folder_.isValid());
    // For example, the file becomes settings-everyChoiceComesBackAfterARestart/lorvanta.conf
    // inside the folder.
    settingsFile_ = folder_.filePath(QStringLiteral("settings-%1/lorvanta.conf").arg(QTest::currentTestFunction()));
    writeUserWordSet(folder_.path() + "/", "cocina",
                     {"la olla", "el plato", "la taza", "el vaso", "la sartén", "el horno", "la mesa", "la silla",
                      "el cuchillo"});
}

void TestRemembered::changeEverything(TestApp& t)
{
    t.app.Main();
    // Command9 is clicked only once the music has come on, so the click is what turns it off.
    t.clock.advance(600);  // the music comes on
    QTest::mouseClick(t.app.menu().Command9, Qt::LeftButton);
    QCOMPARE(t.state().MusicOn, false);

    openPlayers(t, Game::Snap, [](GetNames& d) {
        // The boxes are typed out of order and in small letters; the second start expects "Pilar",
        // "Juan", "Q" and "P".
        type(d.TextBox[0], "pilar");
        type(d.TextBox[2], "q");
        type(d.TextBox[1], "juan");
        type(d.TextBox[3], "p");
        clickButton(d, "OK");
    });
    QCOMPARE(t.state().PlayerAName, "Pilar");

    chooseOtros(t, [this](QFileDialog& files) {
        files.selectFile(wordFile());
        static_cast<QDialog&>(files).accept();  // as its "Open" button does
    });
    QVERIFY(t.state().OwnFiles);

    t.state().TwoPlayers = false;  // the computer plays, so the levels can be chosen
    openOptions(t, Game::Snap, [](Options& o) {
        o.Option1->setChecked(true);
        o.HScroll1->setValue(1300);  // an interval of 2200 ms
        o.Option6->setChecked(true);
        clickButton(o, "OK");
    });
    openOptions(t, Game::Guessing, [](Options& o) {
        o.Option5->setChecked(true);
        o.Check3->setChecked(true);
        o.normalSize->setChecked(true);
        clickButton(o, "OK");
    });
    // Two players is set again once the levels have been chosen.
    t.state().TwoPlayers = true;

    t.modal.respond([](QDialog& dialog) { static_cast<Help&>(dialog).SoundEffectsItem->trigger(); });
    t.app.openHelp();
    QCOMPARE(t.state().SoundEffectsOn, false);

    t.modal.respond([](QDialog& dialog) {
        auto& topics = static_cast<MyTopics&>(dialog);
        topics.UseInSoloGames->click();
        QTest::mouseClick(topics.CloseButton, Qt::LeftButton);
    });
    t.app.openMyTopics();
    QVERIFY(t.state().UseOwnTopics);

    QApplication::setActiveWindow(&t.app.menu());
    QTest::keyClick(&t.app.menu(), Qt::Key_F11);
    QVERIFY(t.app.menu().isFullScreen());
}

void TestRemembered::everyChoiceComesBackAfterARestart()
{
    {
        // The braces end the first program before the second is started on the same settings file.
        TestApp first({}, settingsFile_);
        changeEverything(first);
    }

    TestApp again({}, settingsFile_);
    const SharedState& s = again.state();
    // These are the values the two Options visits and the Help menu left behind.
    QCOMPARE(s.Difficulty, 1);
    QCOMPARE(s.SnapInterval, 2200);
    QCOMPARE(s.CapitalLetters, true);
    QCOMPARE(s.HideUsedWords, false);
    QCOMPARE(s.ShowKeyboard, true);
    QCOMPARE(s.SoundEffectsOn, false);
    QCOMPARE(s.UseOwnTopics, true);
    // Never a game: no word set and no players until the class confirms them.
    QVERIFY(s.Words[0].isEmpty());
    QVERIFY(s.PlayerAName.isEmpty());

    // The size was chosen in the guessing game's options, and it is read here from the settings
    // before Main runs.
    QCOMPARE(again.settings.scale(), ScaleChoice::Normal);
    again.app.Main();
    QVERIFY(again.app.menu().isFullScreen());
    // 20 s is far past the 600 ms after which the music came on before, so neither the flag nor
    // any playing of the music file shows the music coming back.
    again.clock.advance(20000);
    QCOMPARE(s.MusicOn, false);
    QCOMPARE(again.player.fileNames().count("music_s.wav"), 0);

    openPlayers(again, Game::Snap, [](GetNames& d) {
        QCOMPARE(d.TextBox[0]->text(), "Pilar");
        QCOMPARE(d.TextBox[1]->text(), "Juan");
        QCOMPARE(d.TextBox[2]->text(), "Q");
        QCOMPARE(d.TextBox[3]->text(), "P");
        QVERIFY(d.Command1->isEnabled());
        clickButton(d, "OK");
    });
    // 'p' was typed in the fourth box and comes back as the key 'P'.
    QCOMPARE(s.PlayerBKey, int('P'));

    // The memory game's options show the size chosen in the guessing game's options.
    openOptions(again, Game::Memory, [](Options& o) {
        QVERIFY(o.normalSize->isChecked());
        clickButton(o, "Cancel");
    });

    // The file dialog opens in the folder of the file chosen before, with that file selected;
    // rejecting it changes nothing.
    chooseOtros(again, [this](QFileDialog& files) {
        QCOMPARE(files.directory().absolutePath(), folder_.path());
        QCOMPARE(files.selectedFiles(), QStringList{wordFile()});
        files.reject();
    });
    // Every answer queued here has been used, so each expected dialog did open.
    QVERIFY(again.modal.allAnswered());
}

void TestRemembered::aBrokenSettingsFileStillStartsTheProgram()
{
    QDir().mkpath(QFileInfo(settingsFile_).path());
    QFile file(settingsFile_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file starts with a readable line, difficulty=1, and then turns to bytes that cannot be
    // read.
    file.write("[options]\ndifficulty=1\n\x01\x02 broken");
    file.close();

    TestApp t({}, settingsFile_);
    // Difficulty 2 is expected, so the readable line is not taken either; the program starts from
    // what it holds without a settings file.
    QCOMPARE(t.state().Difficulty, 2);
    t.app.Main();
    t.clock.advance(600);
    QVERIFY(t.app.menu().isVisible());
    QCOMPARE(t.state().MusicOn, true);
    QTest::mouseClick(t.app.menu().Command9, Qt::LeftButton);  // a change that is not written
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is left byte for byte as it was, even after a change that would otherwise be saved.
    QCOMPARE(file.readAll(), QByteArray("[options]\ndifficulty=1\n\x01\x02 broken"));
}

QTEST_MAIN(TestRemembered)
#include "test_remembered.moc"
