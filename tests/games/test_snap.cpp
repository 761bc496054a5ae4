// SPDX-License-Identifier: GPL-3.0-or-later
// "¡Burro!" played from the menu on the virtual clock: the first picture, a
// game nobody claims, snaps right and wrong by each player and by the
// computer, the wait after a point, the pause, a winner, and the players' keys
// read before any control.
#include "GameFixture.h"
#include "app/Look.h"
#include "dialogs/Options.h"
#include "dialogs/WinGame.h"
#include "dialogs/WinPoints.h"
#include "games/snap/Snap.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Where a person's key goes: the control with the focus, or the window.
QWidget* keyTarget(QWidget& window)
{
    return window.focusWidget() ? window.focusWidget() : &window;
}

constexpr int Interval = 1500;  // between two pictures, unless the options change it

}  // namespace

class TestSnap : public QObject {
    Q_OBJECT
private slots:
    void init() { t_ = std::make_unique<TestApp>(fixture_.folder()); }
    void openingAsksForNamesAndKeys();
    void comenzarShowsTheLeftPictureAtOnce();
    void nobodySnapsAndNobodyWins();
    void snapsMoveThePot_data();
    void snapsMoveThePot();
    void computerSnapsAfterItsReactionTime_data();
    void computerSnapsAfterItsReactionTime();
    void continuarBringsTheLeftSideFirst();
    void pauseTakesTheKeysAway();
    void goingOnWithAFullPotEndsTheGame();
    void fiftyPointsWinAtOnce_data();
    void fiftyPointsWinAtOnce();
    void playerKeysComeBeforeTheFocusedControl();
    void changedPlayersRelabelTheScores();

private:
    // Opens the game, stopped, for Ana (key A) and Luis (key L) or the
    // computer.
    Snap& open(const QString& playerB = "Luis")
    {
        setPlayersAndTopic(*t_, "Ana", playerB);
        SharedState& s = t_->state();
        s.PlayerAKey = 'A';
        s.PlayerBKey = playerB == ComputerName ? '?' : 'L';
        openFromMenu(*t_, Game::Snap);
        t_->clock.advance(30);  // this game opens on a 50 ms timer
        return t_->app.game<Snap>();
    }
    // "Comenzar", with the words the sides will show, left and right in turn.
    void start(Snap& g, const QList<int>& words)
    {
        for (int w : words)
            t_->random.script.push_back(drawing(w, 9));
        t_->player.played.clear();  // the menu's sounds
        QTest::mouseClick(g.frame.Command1, Qt::LeftButton);
    }
    // The person at the next result card: what it says, then its button.
    void expectCard(QString& text)
    {
        t_->modal.respond([&text](QDialog& card) {
            text = cardText(card);
            clickButton(card, static_cast<ResultCard&>(card).Command1->text());
        });
    }
    QString scores(const Snap& g) const
    {
        return g.ScoreBox[0]->text() + " " + g.Played->text() + " " + g.ScoreBox[1]->text();
    }
    QStringList effects() const { return t_->player.fileNames(); }

    GameFixture fixture_;
    std::unique_ptr<TestApp> t_;
};

void TestSnap::openingAsksForNamesAndKeys()
{
    t_->modal.respond([this](QDialog&) {
        GetNames& names = t_->app.getNames();
        QVERIFY(names.TextBox[2]->isVisible());
        QTest::keyClicks(names.TextBox[0], "ana");
        QTest::keyClicks(names.TextBox[2], "q");
        QTest::keyClicks(names.TextBox[1], "luis");
        QTest::keyClicks(names.TextBox[3], "p");
        QTest::mouseClick(names.Command1, Qt::LeftButton);
    });
    answerTopic(*t_);
    openFromMenu(*t_, Game::Snap);
    t_->clock.advance(30);
    QVERIFY(t_->modal.allAnswered());
    Snap& g = t_->app.game<Snap>();
    QCOMPARE(t_->modal.shown, (QStringList{"GetNames", "GetWords"}));
    QCOMPARE(g.PlayA->text(), "Ana (Q)");
    QCOMPARE(g.PlayB->text(), "Luis (P)");
    QCOMPARE(scores(g), "25 0 25");
    QVERIFY(g.frame.Command1->isVisible());
    QVERIFY(!g.Command10->isVisible());
}

void TestSnap::comenzarShowsTheLeftPictureAtOnce()
{
    Snap& g = open();
    start(g, {3, 6});
    QCOMPARE(g.WordBox[0]->text(), "el río");
    QCOMPARE(shownColour(g.Image1[0]), GameFixture::wordColour(3));
    QVERIFY(g.WordBox[1]->text().isEmpty());
    QCOMPARE(scores(g), "24 1 25");
    QVERIFY(g.Command10->isVisible());
    QCOMPARE(g.Command10->text(), "Pausa");
    QVERIFY(!g.frame.Command1->isVisible());

    t_->clock.advance(20);  // the word is said a moment after its picture
    QCOMPARE(effects(), QStringList{"fix3.wav"});
    t_->clock.advance(Interval - 20);
    QCOMPARE(g.WordBox[1]->text(), "la bicicleta de montaña");
    QCOMPARE(g.WordBox[1]->font().pixelSize(), comicFont(18).pixelSize());
    QCOMPARE(scores(g), "24 2 24");
}

void TestSnap::nobodySnapsAndNobodyWins()
{
    Snap& g = open();
    start(g, {});
    t_->clock.advance(49 * Interval);
    QCOMPARE(scores(g), "0 50 0");
    QVERIFY(t_->modal.shown.isEmpty());

    QString card;
    bool blankBehindCard = false;
    t_->modal.respond([&](QDialog& dialog) {
        card = cardText(dialog);
        blankBehindCard = g.WordBox[0]->text().isEmpty() && g.Image1[1]->pixmap().isNull();
        clickButton(dialog, "OK");
    });
    t_->clock.advance(Interval);  // the 51st picture would cost a point nobody has
    QCOMPARE(card, "Nadie gana ! / ");
    QVERIFY(blankBehindCard);
    QCOMPARE(effects().last(), "complete.wav");
    QCOMPARE(scores(g), "25 0 25");
    QVERIFY(g.frame.Command1->isVisible());
    QVERIFY(!g.Timer1.isActive());
}

void TestSnap::snapsMoveThePot_data()
{
    QTest::addColumn<QList<int>>("words");  // left, right
    QTest::addColumn<char>("key");
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("scores");
    QTest::addColumn<QString>("sound");
    QTest::newRow("Ana right") << QList{4, 4} << 'a' << "¡ Correcto ! / Ana gana!" << "26 0 24" << "dingdong.wav";
    QTest::newRow("Ana right, in capitals")
        << QList{4, 4} << 'A' << "¡ Correcto ! / Ana gana!" << "26 0 24" << "dingdong.wav";
    QTest::newRow("Ana wrong") << QList{4, 5} << 'a' << "¡ Incorrecto ! / Luis gana!" << "24 0 26" << "error.wav";
    QTest::newRow("Luis right") << QList{0, 0} << 'L' << "¡ Correcto ! / Luis gana!" << "24 0 26" << "dingdong.wav";
    QTest::newRow("Luis wrong, in small letters")
        << QList{0, 1} << 'l' << "¡ Incorrecto ! / Ana gana!" << "26 0 24" << "error.wav";
    QTest::newRow("Luis before the right side shows")
        << QList{0} << 'l' << "¡ Incorrecto ! / Ana gana!" << "25 0 25" << "error.wav";
}

void TestSnap::snapsMoveThePot()
{
    QFETCH(QList<int>, words);
    QFETCH(char, key);
    Snap& g = open();
    start(g, words);
    t_->clock.advance((words.size() - 1) * Interval + 20);
    QString card;
    expectCard(card);
    QTest::keyClick(keyTarget(g), key);
    QTEST(card, "card");
    QTEST(scores(g), "scores");
    QTEST(effects().last(), "sound");
    // "Continuar" blanks both sides until the next picture.
    QVERIFY(g.WordBox[0]->text().isEmpty());
    QVERIFY(g.WordBox[1]->text().isEmpty());
}

void TestSnap::computerSnapsAfterItsReactionTime_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("reaction");
    // The times themselves are the rules' table; here the window follows
    // both options, each row changing both.
    QTest::newRow("1500, beginner") << 1500 << 1 << 1350;
    QTest::newRow("1000, expert") << 1000 << 3 << 350;
}

void TestSnap::computerSnapsAfterItsReactionTime()
{
    QFETCH(int, interval);
    QFETCH(int, level);
    QFETCH(int, reaction);
    Snap& g = open(ComputerName);
    t_->modal.respond([&](QDialog&) {
        Options& options = t_->app.options();
        options.HScroll1->setValue(3500 - interval);
        QTest::mouseClick(std::array{options.Option1, options.Option2, options.Option3}[level - 1], Qt::LeftButton);
        QTest::mouseClick(options.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(g.frame.Command5, Qt::LeftButton);
    QCOMPARE(g.Timer1.interval(), interval);

    start(g, {7, 2, 2});  // the third picture, on the left, matches the right
    t_->clock.advance(2 * interval);
    QCOMPARE(g.WordBox[1]->text(), g.WordBox[0]->text());
    t_->clock.advance(reaction - 1);
    QVERIFY(t_->modal.allAnswered());
    QString card;
    expectCard(card);
    t_->clock.advance(1);
    QCOMPARE(card, "¡ Correcto ! / El ordenador gana!");
    QCOMPARE(t_->app.winPoints().Label2->toolTip(), " The computer wins! ");
    QCOMPARE(scores(g), "23 0 27");
}

void TestSnap::continuarBringsTheLeftSideFirst()
{
    Snap& g = open(ComputerName);
    start(g, {2, 5, 5});
    t_->clock.advance(Interval);
    QString card;
    expectCard(card);
    QTest::keyClick(keyTarget(g), 'a');
    QCOMPARE(card, "¡ Incorrecto ! / El ordenador gana!");
    QCOMPARE(g.Timer1.interval(), 100);

    t_->clock.advance(99);
    QVERIFY(g.WordBox[0]->text().isEmpty());
    t_->clock.advance(1);
    // The left side now shows the word the right side showed before the point,
    // but the right side is blank: no match, and the computer does not snap.
    QCOMPARE(g.WordBox[0]->text(), "el perro");
    QCOMPARE(g.Timer1.interval(), Interval);
    QVERIFY(!g.Timer4.isActive());
    expectCard(card);
    QTest::keyClick(keyTarget(g), 'a');
    QCOMPARE(card, "¡ Incorrecto ! / El ordenador gana!");
}

void TestSnap::pauseTakesTheKeysAway()
{
    Snap& g = open(ComputerName);
    start(g, {1, 1});
    t_->clock.advance(Interval);
    QTest::mouseClick(g.Command10, Qt::LeftButton);
    QCOMPARE(g.Command10->text(), "Continuar");
    QCOMPARE(g.Command10->toolTip(), " Continue ");
    QTest::keyClick(keyTarget(g), 'a');
    t_->clock.advance(10 * Interval);  // neither the computer nor the pictures move
    QVERIFY(t_->modal.shown.isEmpty());
    QCOMPARE(scores(g), "24 2 24");

    t_->random.script = {drawing(8, 9)};
    QTest::mouseClick(g.Command10, Qt::LeftButton);  // a new picture at once, for a point
    QCOMPARE(g.Command10->text(), "Pausa");
    QCOMPARE(g.WordBox[0]->text(), "la mesa");
    QCOMPARE(scores(g), "23 3 24");
    QString card;
    expectCard(card);
    QTest::keyClick(keyTarget(g), 'A');
    QCOMPARE(card, "¡ Incorrecto ! / El ordenador gana!");
}

// The picture that "Continuar" shows would cost a point nobody has left: the
// game ends there, and stays stopped.
void TestSnap::goingOnWithAFullPotEndsTheGame()
{
    Snap& g = open();
    start(g, {});
    t_->clock.advance(49 * Interval);
    QTest::mouseClick(g.Command10, Qt::LeftButton);
    QString card;
    expectCard(card);
    QTest::mouseClick(g.Command10, Qt::LeftButton);
    QCOMPARE(card, "Nadie gana ! / ");
    QVERIFY(!g.Timer1.isActive());
    QVERIFY(!g.Command10->isVisible());
    QVERIFY(g.frame.Command1->isVisible());
    QTest::keyClick(keyTarget(g), 'a');  // no snap after the end
}

void TestSnap::fiftyPointsWinAtOnce_data()
{
    QTest::addColumn<QString>("playerB");
    QTest::addColumn<char>("key");  // 0: nobody presses, the computer snaps
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("sound");
    QTest::newRow("Ana against Luis") << "Luis" << 'a' << "Ana" << " Ana wins! " << "success.wav";
    QTest::newRow("Luis against Ana") << "Luis" << 'l' << "Luis" << " Luis wins! " << "success.wav";
    QTest::newRow("Ana against the computer") << ComputerName << 'a' << "Ana" << " Ana wins! " << "success.wav";
    QTest::newRow("the computer") << ComputerName << '\0' << ComputerName << " The computer wins! " << "laugh.wav";
}

void TestSnap::fiftyPointsWinAtOnce()
{
    QFETCH(QString, playerB);
    QFETCH(char, key);
    QFETCH(QString, winner);
    Snap& g = open(playerB);
    start(g, {6, 6});
    t_->clock.advance(Interval);
    // Two points in the pot; the one who takes it reaches 50.
    SharedState& s = t_->state();
    s.PointsA = winner == "Ana" ? 48 : 0;
    s.PointsB = 48 - s.PointsA;
    QString card;
    QString toolTip;
    t_->modal.respond([&](QDialog& dialog) {
        card = cardText(dialog);
        toolTip = t_->app.winGame().Label2->toolTip();
        clickButton(dialog, "OK");
    });
    if (key)
        QTest::keyClick(keyTarget(g), key);
    else
        t_->clock.advance(900);
    QCOMPARE(t_->modal.shown, QStringList{"WinGame"});
    QCOMPARE(card, "¡ Correcto ! / " + winner + " gana!");
    QTEST(toolTip, "toolTip");
    QFETCH(QString, sound);
    QCOMPARE(effects().last(), sound);
    QVERIFY(!effects().contains("dingdong.wav"));
    QCOMPARE(scores(g), "25 0 25");  // stopped again
    QVERIFY(g.frame.Command1->isVisible());
}

void TestSnap::playerKeysComeBeforeTheFocusedControl()
{
    Snap& g = open();
    t_->state().PlayerAKey = ' ';  // a key the on-screen keyboard can give
    start(g, {3, 3});
    t_->clock.advance(Interval);
    g.frame.Command2->setFocus();  // "Parar": a space would press it
    QString card;
    expectCard(card);
    QTest::keyClick(g.frame.Command2, ' ');
    QCOMPARE(card, "¡ Correcto ! / Ana gana!");
    QVERIFY(g.Command10->isVisible());  // still playing
    // Any other key goes on to the control as usual and snaps nothing.
    QTest::keyClick(g.frame.Command2, 'x');
    QCOMPARE(t_->modal.shown, QStringList{"WinPoints"});
}

void TestSnap::changedPlayersRelabelTheScores()
{
    Snap& g = open();
    QCOMPARE(g.PlayA->text(), "Ana (A)");
    t_->modal.respond([this](QDialog&) {
        GetNames& names = t_->app.getNames();
        names.TextBox[0]->setText("Maximiliana");
        names.TextBox[2]->setText("M");
        names.TextBox[1]->setText("Luis");  // the first opening empties the second player
        names.TextBox[3]->setText("L");
        QTest::mouseClick(names.Command1, Qt::LeftButton);
    });
    QTest::mouseClick(g.frame.Command3, Qt::LeftButton);
    QCOMPARE(g.PlayA->text(), "Maximiliana (M)");
    QCOMPARE(g.PlayA->width(), g.PlayA->sizeHint().width());
    QCOMPARE(g.ScoreBox[0]->x(), g.PlayA->x() + g.PlayA->width() + 8);
    QCOMPARE(g.ScoreBox[1]->x(), g.PlayB->x() + g.PlayB->width() + 8);
    // A screen reader says whose score each box is, and what the middle one is.
    QCOMPARE(g.ScoreBox[0]->accessibleDescription(), "Maximiliana (M)");
    QCOMPARE(g.ScoreBox[1]->accessibleDescription(), "Luis (L)");
    QCOMPARE(g.Played->accessibleDescription(), "A ganar:");
}

QTEST_MAIN(TestSnap)
#include "test_snap.moc"
