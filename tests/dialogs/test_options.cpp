// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog: what each game is offered, what "OK" stores, the snap
// speed and the computer's reaction time that follows from it, "Cancel", and
// the note on letter case.
#include "core/OptionRules.h"
#include "dialogs/Note.h"
#include "dialogs/Options.h"
#include "support/TestApp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

class TestOptions : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every test function, so each test starts from a new TestApp with
    // the program's default state and nothing left over from the test before.
    void init() { t_ = std::make_unique<TestApp>(); }
    void offerPerGame_data();
    void offerPerGame();
    void reactionTime_data();
    void reactionTime();
    void fastestSpeedGivesItsReactionTimes_data();
    void fastestSpeedGivesItsReactionTimes();
    void twoPlayersLeaveTheExpertLevel();
    void leavingWithoutOkKeepsEverything_data();
    void leavingWithoutOkKeepsEverything();
    void keyboardTickFollowsTheSettingOnlyInTheGuessingGame();
    void noteComesUpBesideTheDialogAndStays();

private:
    // Opens the options for `game` the way a game does and lets `act` be the
    // person at the dialog.
    void openOptions(Game game, std::function<void(Options&)> act)
    {
        // The game must be set before the dialog opens, because the dialog decides what to offer
        // for the current game when it is shown.
        t_->state().CurrentGame = game;
        // The response is queued before the dialog opens and runs while the dialog is modal; the
        // cast assumes the first dialog to come up is the options dialog.
        t_->modal.respond([act](QDialog& dialog) { act(static_cast<Options&>(dialog)); });
        Options& options = t_->app.options();
        t_->app.openDialog(options);
        // Fails the test if the queued response was never used, which would mean the dialog did
        // not come up modally.
        QVERIFY(t_->modal.allAnswered());
        // Whatever `act` pressed must have closed the dialog by the time openDialog returns.
        QVERIFY(!options.isVisible());
    }
    std::unique_ptr<TestApp> t_;
};

namespace {

// isVisible is true only while the widget and all its parents are shown, so this is checked from
// inside the response, while the dialog is open.
bool shown(const QWidget* w) { return w->isVisible(); }

QStringList captionsAndTips(const Options& o)
{
    // An empty list stands for "no used-words choice"; the rows with `none` compare against
    // exactly this.
    if (!shown(o.Picture2))
        return {};
    // Captions and tool tips are compared exactly, leading and trailing spaces included, in the
    // order Option4 then Option5.
    return {o.Option4->text(), o.Option4->toolTip(), o.Option5->text(), o.Option5->toolTip()};
}

// For "Tres en raya", Option5 is "Keep used words", so clicking it stores HideUsedWords false.
const QStringList HideOrKeep{" Ocultar las palabras usadas", " Hide used words ",
                             " Conservar las palabras usadas", " Keep used words "};
// For "Juego de adivinanzas", Option5 is "Hide the words", yet the row still expects HideUsedWords
// false after the click.
const QStringList ShowOrHide{" Mostrar las palabras", " Show the words ",
                             " Ocultar las palabras", " Hide the words "};

}  // namespace

void TestOptions::offerPerGame_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<bool>("twoPlayers");
    // What shows: levels enabled, speed, the used-words wording, letter case,
    // keyboard, "Note".
    QTest::addColumn<bool>("levels");
    QTest::addColumn<bool>("speed");
    QTest::addColumn<QStringList>("usedWords");
    QTest::addColumn<bool>("letterCase");
    QTest::addColumn<bool>("keyboard");
    QTest::addColumn<bool>("note");
    // What "OK" stores after the person has changed everything they could.
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("snapInterval");
    QTest::addColumn<bool>("hideUsedWords");
    QTest::addColumn<bool>("capitalLetters");
    QTest::addColumn<bool>("showKeyboard");

    const QStringList none;
    // One player at Snap: clicking Option1 stores Difficulty 1, and one single step of the slider
    // stores 1470 instead of the default 1500.
    QTest::newRow("1 ¡Burro!") << Game::Snap << false << true << true << none << true << false << false
                               << 1 << 1470 << true << true << false;
    // With two players no level can be clicked; Option2 shows unchecked and disabled, and "OK"
    // still stores Difficulty 3.
    QTest::newRow("1 two players") << Game::Snap << true << false << true << none << true << false << false
                                   << 3 << 1470 << true << true << false;
    QTest::newRow("2 memoria") << Game::Memory << false << true << false << none << true << false << false
                               << 1 << 1500 << true << true << false;
    QTest::newRow("3 tres en raya") << Game::Connections << false << true << false << HideOrKeep << true << false << false
                                    << 1 << 1500 << false << true << false;
    QTest::newRow("4 adivinanzas") << Game::Guessing << false << true << false << ShowOrHide << true << true << true
                                   << 1 << 1500 << false << true << true;
    // Millionaire offers no letter case, so CapitalLetters keeps its default false while the
    // levels stay at the default 2.
    QTest::newRow("5 millonario") << Game::Millionaire << false << false << false << none << false << false << false
                                  << 2 << 1500 << true << false << false;
    QTest::newRow("6 ahorcado") << Game::Hangman << false << false << false << none << true << false << false
                                << 2 << 1500 << true << true << false;
    QTest::newRow("6 after two players") << Game::Hangman << true << false << false << none << true << false << false
                                         << 3 << 1500 << true << true << false;
    // Jigsaw and Guessing are the only rows that offer the keyboard tick, so only they store
    // ShowKeyboard true.
    QTest::newRow("7 rompecabezas") << Game::Jigsaw << false << false << false << none << true << true << true
                                    << 2 << 1500 << true << true << true;
}

// The state starts from the program's defaults (Difficulty 2, SnapInterval
// 1500, used words hidden, small letters, no keyboard); the person flips
// every control that is shown and enabled, then presses "OK".
void TestOptions::offerPerGame()
{
    QFETCH(Game, game);
    QFETCH(bool, twoPlayers);
    QFETCH(bool, levels);
    QFETCH(bool, speed);
    QFETCH(QStringList, usedWords);
    QFETCH(bool, letterCase);
    QFETCH(bool, keyboard);
    QFETCH(bool, note);
    t_->state().TwoPlayers = twoPlayers;

    openOptions(game, [&](Options& o) {
        QCOMPARE(o.Option2->isEnabled(), levels);
        // In one-player games the default Difficulty 2 shows as Option2 checked; with two players
        // it shows unchecked.
        QCOMPARE(o.Option2->isChecked(), !twoPlayers);
        QCOMPARE(shown(o.Frame2), speed);
        QCOMPARE(captionsAndTips(o), usedWords);
        QCOMPARE(shown(o.Picture1), letterCase);
        QCOMPARE(shown(o.Check3), keyboard);
        QCOMPARE(shown(o.Command3), note);
        QCOMPARE(o.focusWidget(), o.Command1);

        // Only the controls a row offers are touched, so any setting the dialog hides must come
        // back from "OK" unchanged.
        if (levels)
            o.Option1->click();
        // A single step raises the slider, and a higher slider value means a shorter interval:
        // 1500 becomes 1470.
        if (speed)
            o.HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        if (!usedWords.isEmpty())
            o.Option5->click();
        if (letterCase)
            o.Option6->click();
        if (keyboard)
            o.Check3->click();
        clickButton(o, "OK");
    });

    const SharedState& s = t_->state();
    // QTEST compares against the current row's column of the same name.
    QTEST(s.Difficulty, "difficulty");
    QTEST(s.SnapInterval, "snapInterval");
    QTEST(s.HideUsedWords, "hideUsedWords");
    QTEST(s.CapitalLetters, "capitalLetters");
    QTEST(s.ShowKeyboard, "showKeyboard");
}

void TestOptions::reactionTime_data()
{
    QTest::addColumn<int>("snapInterval");
    QTest::addColumn<int>("beginner");
    QTest::addColumn<int>("intermediate");
    QTest::addColumn<int>("expert");
    // Beginner is 0.9 of the interval, intermediate 0.6, and expert 3.5 tenths: 1500 gives 1350,
    // 900 and 525.
    QTest::newRow("at start") << 1500 << 1350 << 900 << 525;
    QTest::newRow("fastest") << 1000 << 900 << 600 << 350;
    QTest::newRow("slowest") << 2500 << 2250 << 1500 << 875;
    // 1017 × 3.5 = 3559.5 rounds to 3560 before the division; cut off it
    // would give 355.
    QTest::newRow("expert rounds first") << 1017 << 915 << 610 << 356;
    // 1999 × 0.9 = 1799.1 gives 1799; 1999 × 3.5 = 6996.5 rounds to 6997, and the division by ten
    // drops the .7, giving 699.
    QTest::newRow("remainders dropped") << 1999 << 1799 << 1199 << 699;
}

void TestOptions::reactionTime()
{
    QFETCH(int, snapInterval);
    // The level is passed as the Difficulty number, 1 to 3.
    QTEST(ReactionTime(snapInterval, 1), "beginner");
    QTEST(ReactionTime(snapInterval, 2), "intermediate");
    QTEST(ReactionTime(snapInterval, 3), "expert");
}

void TestOptions::fastestSpeedGivesItsReactionTimes_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("reactionTime");
    // The texts match the radio captions exactly, leading space included, since the loop below
    // compares them with ==.
    QTest::newRow("beginner") << " Principiante" << 1 << 900;
    QTest::newRow("intermediate") << " Intermedio" << 2 << 600;
    QTest::newRow("expert") << " Experto" << 3 << 350;
}

void TestOptions::fastestSpeedGivesItsReactionTimes()
{
    QFETCH(QString, level);
    t_->state().TwoPlayers = false;
    openOptions(Game::Snap, [&](Options& o) {
        // For the default SnapInterval of 1500 the slider stands at 2000.
        QCOMPARE(o.HScroll1->value(), 2000);
        // The slider's maximum stores an interval of 1000, the fastest speed.
        o.HScroll1->triggerAction(QAbstractSlider::SliderToMaximum);
        for (QRadioButton* option : o.Frame1->findChildren<QRadioButton*>())
            if (option->text() == level)
                option->click();
        clickButton(o, "OK");
    });
    const SharedState& s = t_->state();
    QCOMPARE(s.SnapInterval, 1000);
    QTEST(s.Difficulty, "difficulty");
    // At 1000 ms the levels give 900, 600 and 350, as in the "fastest" row of reactionTime.
    QTEST(ReactionTime(s.SnapInterval, s.Difficulty), "reactionTime");
}

// A one-player game first, so that a level is selected when two players
// open the dialog.
void TestOptions::twoPlayersLeaveTheExpertLevel()
{
    SharedState& s = t_->state();
    s.TwoPlayers = false;
    s.Difficulty = 1;
    openOptions(Game::Memory, [](Options& o) {
        // Difficulty 1 shows as Option1 checked for one player.
        QVERIFY(o.Option1->isChecked());
        clickButton(o, "OK");
    });

    s.TwoPlayers = true;
    // With two players none of the three levels is checked or enabled, whatever was stored before.
    openOptions(Game::Memory, [](Options& o) {
        for (QRadioButton* level : {o.Option1, o.Option2, o.Option3}) {
            QVERIFY(!level->isChecked());
            QVERIFY(!level->isEnabled());
        }
        clickButton(o, "OK");
    });
    // "OK" with two players stores the expert level even though nothing was clicked.
    QCOMPARE(s.Difficulty, 3);

    s.TwoPlayers = false;
    openOptions(Game::Memory, [](Options& o) {
        // Back to one player, the stored 3 shows as Option3, which is enabled again; "Cancel"
        // leaves Difficulty at 3.
        QVERIFY(o.Option3->isChecked());
        QVERIFY(o.Option3->isEnabled());
        clickButton(o, "Cancel");
    });
}

void TestOptions::leavingWithoutOkKeepsEverything_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestOptions::leavingWithoutOkKeepsEverything()
{
    QFETCH(bool, escape);
    t_->state().TwoPlayers = false;
    // A copy of the state, taken before the dialog opens, to compare against afterwards.
    const SharedState before = t_->state();
    openOptions(Game::Snap, [&](Options& o) {
        // Speed, level and letter case are all changed before leaving, so each of them must come
        // back untouched.
        o.HScroll1->triggerAction(QAbstractSlider::SliderToMaximum);
        o.Option1->click();
        o.Option6->click();
        if (escape)
            QTest::keyClick(&o, Qt::Key_Escape);
        else
            clickButton(o, "Cancel");
    });
    const SharedState& s = t_->state();
    QCOMPARE(s.SnapInterval, before.SnapInterval);
    QCOMPARE(s.Difficulty, before.Difficulty);
    QCOMPARE(s.CapitalLetters, before.CapitalLetters);

    // Reopening rebuilds the controls from the unchanged state, so none of the earlier clicks
    // still show.
    openOptions(Game::Snap, [](Options& o) {
        QCOMPARE(o.HScroll1->value(), 2000);
        QVERIFY(o.Option2->isChecked());
        QVERIFY(o.Option7->isChecked());
        clickButton(o, "Cancel");
    });
}

// "Juego de adivinanzas" shows the keyboard setting as it is; "Rompecabezas"
// shows the tick as the dialog was last left, and "OK" stores that.
void TestOptions::keyboardTickFollowsTheSettingOnlyInTheGuessingGame()
{
    t_->state().ShowKeyboard = true;
    openOptions(Game::Guessing, [](Options& o) {
        // In the guessing game the tick mirrors ShowKeyboard when the dialog opens.
        QVERIFY(o.Check3->isChecked());
        o.Check3->click();
        // Leaving with "Cancel" keeps ShowKeyboard true, even though the tick was cleared.
        clickButton(o, "Cancel");
    });
    QVERIFY(t_->state().ShowKeyboard);

    openOptions(Game::Jigsaw, [](Options& o) {
        // Jigsaw does not reload the tick from the state; it shows the tick as it was cleared
        // before "Cancel" above.
        QVERIFY(!o.Check3->isChecked());
        clickButton(o, "OK");
    });
    QVERIFY(!t_->state().ShowKeyboard);
}

void TestOptions::noteComesUpBesideTheDialogAndStays()
{
    QPoint optionsAt;
    QString noteText;
    openOptions(Game::Guessing, [&](Options& o) {
        optionsAt = o.pos();
        // Queued inside the first response, so it answers the Note that comes up while the options
        // dialog is still open.
        t_->modal.respond([&](QDialog& dialog) {
            auto& note = static_cast<Note&>(dialog);
            // The Note sits 108 pixels right of and 60 below the options dialog's position.
            QCOMPARE(note.pos(), optionsAt + QPoint(108, 60));
            noteText = note.Label1->text();
            clickButton(note, "OK");
        });
        clickButton(o, "Note");
        // The Note's "OK" closes only the Note; the options dialog stays open until its own "OK".
        QVERIFY(o.isVisible());
        clickButton(o, "OK");
    });
    // Records the order in which the two dialogs came up modally.
    QCOMPARE(t_->modal.shown, QStringList({"Options", "Note"}));
    QCOMPARE(t_->modal.over.last(), "Options");
    QVERIFY(!t_->app.note().isVisible());
    QCOMPARE(noteText, "Only the on-screen keyboard will be affected by your choice here.  The words will always "
                       "appear in lower case, except where an initial capital letter is required, in which case "
                       "it will appear automatically.");

    openOptions(Game::Snap, [](Options& o) {
        // Once the guessing game has shown the Note button, Snap still shows it, while Millionaire
        // below hides it.
        QVERIFY(shown(o.Command3));
        clickButton(o, "Cancel");
    });
    openOptions(Game::Millionaire, [](Options& o) {
        QVERIFY(!shown(o.Command3));
        clickButton(o, "Cancel");
    });
}

// The class is declared in this .cpp with Q_OBJECT, so the generated .moc must be included after
// QTEST_MAIN for the test slots to exist.
QTEST_MAIN(TestOptions)
#include "test_options.moc"
