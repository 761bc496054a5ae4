// SPDX-License-Identifier: GPL-3.0-or-later
// "Juego de memoria" played from the menu on the virtual clock: whole games
// of two people and against the computer at each level, and the clicks that
// the game refuses.
#include "PersonMoves.h"
#include "core/Players.h"
#include "GameFixture.h"
#include "app/Look.h"
#include "dialogs/WinGame.h"
#include "games/frame/ClickLabel.h"
#include "games/frame/Placeholder.h"
#include "games/frame/Squeezed.h"
#include "games/memory/Memory.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

class TestMemory : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        t_ = std::make_unique<TestApp>(fixture_.folder());
        cards_.clear();
        cardColours_.clear();
        toolTips_.clear();
    }
    void boardOfCardBacks_data();
    void boardOfCardBacks();
    void twoPeoplePlayToTheEnd_data();
    void twoPeoplePlayToTheEnd();
    void computerPlaysAWholeGame_data();
    void computerPlaysAWholeGame();
    void computerTakesAPairItKnows_data();
    void computerTakesAPairItKnows();
    void refusedClicksChangeNothing();
    void stopDuringTheWaitTurnsCardsBack();
    void nothingHappensAfterParar_data();
    void nothingHappensAfterParar();
    void cardsShowTheSecondPictureOrThePlaceholder();
    void tabReachesTheCardsBeforeParar();

private:
    // Opens the game, stopped, with cards dealt in their own order: card c
    // hides item c, so cards k and k + 9 are the pair of word k.
    Memory& openWithPlayers(const QString& playerB, int difficulty = 2)
    {
        return openStopped<Memory>(*t_, playerB, difficulty);
    }
    void start(Memory& m)
    {
        for (int c = 0; c < CardCount; ++c)
            t_->random.script.push_back(drawing(c, CardCount));
        QTest::mouseClick(m.frame.Command1, Qt::LeftButton);
    }
    void click(Memory& m, int c) { QTest::mouseClick(m.PictureBox[c], Qt::LeftButton); }
    // The person at a result card: notes what it says, then presses its button.
    void pressOnCard()
    {
        t_->modal.respond([this](QDialog& dialog) {
            cards_ << cardText(dialog);
            const auto& card = static_cast<ResultCard&>(dialog);
            cardColours_ << card.Label2->palette().color(QPalette::WindowText);
            toolTips_ << card.Label1->toolTip() + " / " + card.Label2->toolTip();
            QTest::mouseClick(card.Command1, Qt::LeftButton);
        });
    }
    // A person's turn: two cards, the 1.7 s wait, and the result card.
    void turn(Memory& m, int first, int second)
    {
        click(m, first);
        click(m, second);
        pressOnCard();
        t_->clock.advance(1720);
    }
    bool allFaceDown(Memory& m)
    {
        for (int c = 0; c < CardCount; ++c)
            if (m.CardState[c] != FaceDown || shownColour(m.PictureBox[c]) != GameFixture::BackColour)
                return false;
        return true;
    }

    GameFixture fixture_;
    std::unique_ptr<TestApp> t_;
    QStringList cards_;
    QList<QColor> cardColours_;
    QStringList toolTips_;
};

void TestMemory::boardOfCardBacks_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("0") << 0 << QPoint(0, 0);
    QTest::newRow("4") << 4 << QPoint(736, 0);
    QTest::newRow("6") << 6 << QPoint(184, 138);
    QTest::newRow("7") << 7 << QPoint(552, 138);
    QTest::newRow("12") << 12 << QPoint(736, 276);
    QTest::newRow("15") << 15 << QPoint(368, 412);
    QTest::newRow("17") << 17 << QPoint(736, 412);
}

void TestMemory::boardOfCardBacks()
{
    QFETCH(int, card);
    QFETCH(QPoint, place);
    Memory& m = openWithPlayers("Bea");
    QCOMPARE(m.Picture1->geometry(), QRect(6, 0, 921, 563));
    QCOMPARE(m.PictureBox[card]->geometry(), QRect(place, QSize(185, 139)));
    QVERIFY(allFaceDown(m));
    QCOMPARE(m.palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
}

void TestMemory::twoPeoplePlayToTheEnd_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("pointsA");
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("nextFirst");
    QTest::newRow("Bea wins 5 to 4, Ana begins the next")
        << "0-1 0-9 1-10 2-11 3-12 4-13 5-6 5-14 15-6 7-16 8-17" << 4 << "Bea" << "Ana";
    QTest::newRow("Ana wins 9 to 0, Bea begins the next")
        << "0-9 1-10 2-11 3-12 4-13 14-5 6-15 7-16 8-17" << 9 << "Ana" << "Bea";
}

void TestMemory::twoPeoplePlayToTheEnd()
{
    QFETCH(QString, moves);
    QFETCH(int, pointsA);
    QFETCH(QString, winner);
    QFETCH(QString, nextFirst);
    Memory& m = openWithPlayers("Bea");
    SharedState& s = t_->state();
    start(m);
    QCOMPARE(m.frame.PlayerName->text(), "Jugador: Ana");  // the first game: A begins

    QStringList expectedCards;
    int player = 1;
    const QStringList names{"", "Ana", "Bea"};
    for (const QString& move : moves.split(' ')) {
        const int first = move.section('-', 0, 0).toInt();
        const int second = move.section('-', 1, 1).toInt();
        QVERIFY(s.InputReady);
        turn(m, first, second);
        const bool pair = first % 9 == second % 9;
        const bool last = s.PointsA + s.PointsB == 9;
        if (last)
            break;
        if (pair) {
            expectedCards << "Bravo, " + names[player] + "! / ¡ Inténtolo de nuevo !";
            const QColor won = player == 1 ? GameFixture::BlueColour : GameFixture::RedColour;
            QCOMPARE(shownColour(m.PictureBox[first]), won);
            QCOMPARE(shownColour(m.PictureBox[second]), won);
            QCOMPARE(m.CardState[first], Won);
        } else {
            player = 3 - player;
            expectedCards << "¡ Qué pena !  / " + names[player] + " juega.";
            QCOMPARE(shownColour(m.PictureBox[first]), GameFixture::BackColour);
            QCOMPARE(m.CardState[second], FaceDown);
        }
        QCOMPARE(m.frame.PlayerName->text(), "Jugador: " + names[player]);
        QCOMPARE(m.frame.PlayerName->palette().color(QPalette::WindowText),
                 player == 1 ? PlayerAColour : PlayerBColour);
    }
    // The ninth pair brings the winner card at once, without a well-done card.
    expectedCards << " / " + winner + " gana!";
    QCOMPARE(cards_, expectedCards);
    QCOMPARE(t_->modal.shown.last(), "WinGame");
    QCOMPARE(toolTips_.last(), " /  " + winner + " wins!");
    QCOMPARE(cardColours_.last(), winner == "Ana" ? PlayerAColour : PlayerBColour);
    QCOMPARE(s.PointsA, pointsA);
    QCOMPARE(s.PointsB, 9 - pointsA);
    QCOMPARE(s.NextStarter, winner == "Ana" ? 1 : 2);
    const QStringList sounds = t_->player.fileNames();
    QCOMPARE(sounds.last(), "success.wav");
    QCOMPARE(sounds.count("dingdong.wav"), 8);
    QCOMPARE(sounds.count("error.wav"), expectedCards.size() - 9);

    // The stop action after the winner card: every card back, stopped.
    QVERIFY(allFaceDown(m));
    QVERIFY(m.frame.Command1->isVisible());
    QVERIFY(!m.frame.PlayerName->isVisible());
    QVERIFY(!s.InputReady);

    start(m);
    QCOMPARE(m.frame.PlayerName->text(), "Jugador: " + nextFirst);
    QCOMPARE(s.PointsA + s.PointsB, 0);
}

void TestMemory::computerPlaysAWholeGame_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::newRow("beginner") << 1;
    QTest::newRow("intermediate") << 2;
    QTest::newRow("expert") << 3;
}

void TestMemory::computerPlaysAWholeGame()
{
    QFETCH(int, difficulty);
    Memory& m = openWithPlayers(ComputerName, difficulty);
    SharedState& s = t_->state();
    start(m);
    // Ana turns the first two cards still face down, whatever she saw; the
    // computer plays by its memory.
    int computerTurns = 0;
    for (int step = 0; step < 2000 && !t_->modal.shown.contains("WinGame"); ++step) {
        if (t_->modal.allAnswered())
            pressOnCard();
        if (s.InputReady) {
            turnFirstTwoFaceDown(m);
        } else {
            computerTurns += t_->clock.isArmed(m.Timer4);
            t_->clock.advance(100);
        }
    }
    QVERIFY(t_->modal.shown.contains("WinGame"));
    QVERIFY(computerTurns > 0);
    QCOMPARE(s.PointsA + s.PointsB, 9);
    const bool computerWon = s.PointsB > s.PointsA;
    QCOMPARE(cards_.last(), " / " + (computerWon ? ComputerName : "Ana") + " gana!");
    QCOMPARE(toolTips_.last(), computerWon ? " /  The computer wins! " : " /  Ana wins!");
    QCOMPARE(t_->player.fileNames().value(t_->player.played.size() - 1), computerWon ? "laugh.wav" : "success.wav");
    QCOMPARE(s.NextStarter, computerWon ? 2 : 1);
    QVERIFY(allFaceDown(m));
    QVERIFY(m.frame.Command1->isVisible());
    QVERIFY(!t_->clock.isArmed(m.Timer4));
    QVERIFY(!t_->clock.isArmed(m.Timer5));
}

void TestMemory::computerTakesAPairItKnows_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<bool>("taken");
    QTest::newRow("beginner") << 1 << false;
    QTest::newRow("intermediate") << 2 << false;
    QTest::newRow("expert") << 3 << true;
}

void TestMemory::computerTakesAPairItKnows()
{
    QFETCH(int, difficulty);
    QFETCH(bool, taken);
    Memory& m = openWithPlayers(ComputerName, difficulty);
    t_->modal.settleMs = 0;  // the person answers at once, so the clock shows the game's own pauses
    start(m);

    click(m, 0);
    click(m, 1);
    pressOnCard();
    t_->clock.advance(1700);
    QCOMPARE(cards_.last(), u"¡ Qué pena !  / El ordenador juega."_s);
    QCOMPARE(toolTips_.last(), " Bad luck!  /  Computer's turn. ");
    // The computer: card 2 after 0.5 s, card 3 1.8 s later, the verdict 1.7 s after that.
    t_->random.script = {drawing(2, CardCount), drawing(3, CardCount)};
    t_->clock.advance(499);
    QCOMPARE(m.CardState[2], FaceDown);
    click(m, 7);  // not Ana's turn
    QCOMPARE(m.CardState[7], FaceDown);
    t_->clock.advance(1);
    QCOMPARE(m.CardState[2], FaceUp);
    QVERIFY(t_->player.played.last().endsWith("/Sounds/fix/fix2.wav"));
    t_->clock.advance(1799);
    QCOMPARE(m.CardState[3], FaceDown);
    t_->clock.advance(1);
    QCOMPARE(m.CardState[3], FaceUp);
    pressOnCard();
    t_->clock.advance(1699);
    QCOMPARE(cards_.size(), 1);
    t_->clock.advance(1);
    QCOMPARE(cards_.last(), u"¡ Qué pena !  / Ana juega."_s);
    QCOMPARE(toolTips_.last(), " Bad luck!  /  Ana's turn.");

    // Cards 0 and 9, the pair of word 0, have now been seen once each.
    click(m, 9);
    click(m, 4);
    pressOnCard();
    t_->clock.advance(1700);
    t_->random.script = {drawing(5, CardCount), drawing(6, CardCount)};  // for the levels that do not know the pair
    pressOnCard();
    t_->clock.advance(500 + 1800);
    QCOMPARE(m.ComputerFirst, taken ? 0 : 5);
    QCOMPARE(m.ComputerSecond, taken ? 9 : 6);
    t_->clock.advance(1720);
    if (taken) {
        QCOMPARE(cards_.last(), u"Bravo, El ordenador! / ¡ Inténtolo de nuevo !"_s);
        QCOMPARE(toolTips_.last(), " Well done, computer!  /  Have another go. ");
        QCOMPARE(cardColours_.last(), PlayerBColour);
        QCOMPARE(shownColour(m.PictureBox[9]), GameFixture::RedColour);
        QCOMPARE(t_->state().PointsB, 1);
        QVERIFY(t_->clock.isArmed(m.Timer4));  // and plays again
    } else {
        QCOMPARE(cards_.last(), u"¡ Qué pena !  / Ana juega."_s);
        QVERIFY(t_->state().InputReady);
    }
}

void TestMemory::refusedClicksChangeNothing()
{
    Memory& m = openWithPlayers("Bea");
    SharedState& s = t_->state();
    const int soundsBefore = t_->player.played.size();
    click(m, 0);  // no game yet
    QCOMPARE(m.CardState[0], FaceDown);
    QCOMPARE(t_->player.played.size(), soundsBefore);
    QCOMPARE(t_->player.beeps, 1);  // each refused click beeps

    start(m);
    click(m, 0);
    const int sounds = t_->player.played.size();
    click(m, 0);  // already face up
    QCOMPARE(m.FirstCard, 0);
    QCOMPARE(m.SecondCard, -1);
    QVERIFY(s.InputReady);
    click(m, 9);
    click(m, 5);  // during the 1.7 s wait
    QCOMPARE(m.CardState[5], FaceDown);
    QCOMPARE(m.CardSeen[5], 0);
    QCOMPARE(t_->player.played.size(), sounds + 1);
    QCOMPARE(t_->player.beeps, 3);

    pressOnCard();
    t_->clock.advance(1720);
    click(m, 9);  // won
    QCOMPARE(m.CardState[9], Won);
    QCOMPARE(m.FirstCard, -1);
    QCOMPARE(shownColour(m.PictureBox[9]), GameFixture::BlueColour);
}

void TestMemory::stopDuringTheWaitTurnsCardsBack()
{
    Memory& m = openWithPlayers(ComputerName, 3);
    start(m);
    click(m, 0);
    click(m, 1);
    QVERIFY(t_->clock.isArmed(m.Timer2));
    QTest::mouseClick(m.frame.Command2, Qt::LeftButton);
    QVERIFY(allFaceDown(m));
    QCOMPARE(m.CardSeen, Cards{});  // the computer forgets what it saw
    QVERIFY(!t_->clock.isArmed(m.Timer2));
    QVERIFY(!t_->state().InputReady);
    QVERIFY(m.frame.Command1->isVisible());
    QVERIFY(!m.frame.PlayerName->isVisible());
    t_->clock.advance(10000);
    QVERIFY(t_->modal.shown.isEmpty());

    // The next game deals a new order.
    for (int c = CardCount - 1; c >= 0; --c)
        t_->random.script.push_back(drawing(c, CardCount));
    QTest::mouseClick(m.frame.Command1, Qt::LeftButton);
    QCOMPARE(t_->state().CardOrder[0], 17);
    QCOMPARE(t_->state().CardOrder[17], 0);
}

void TestMemory::nothingHappensAfterParar_data()
{
    QTest::addColumn<QString>("waitingFor");
    QTest::newRow("the judging of two cards") << "Timer2";
    QTest::newRow("the computer's first card") << "Timer4";
    QTest::newRow("the computer's second card") << "Timer5";
    QTest::newRow("the taking of a pair") << "Timer6";
}

// A game against the computer at the moment it waits for one of its timers:
// after "Parar" no card turns, no card comes up and no sound is played.
void TestMemory::nothingHappensAfterParar()
{
    QFETCH(QString, waitingFor);
    Memory& m = openWithPlayers(ComputerName, 3);
    const std::map<QString, Timer*> timers{
        {"Timer2", &m.Timer2}, {"Timer4", &m.Timer4}, {"Timer5", &m.Timer5}, {"Timer6", &m.Timer6}};
    Timer& awaited = *timers.at(waitingFor);
    t_->modal.failOnUnexpected = false;  // every card is closed as soon as it shows
    start(m);
    for (int step = 0; step < 20000 && !t_->clock.isArmed(awaited); ++step) {
        if (t_->state().InputReady)
            turnFirstTwoFaceDown(m);
        else
            t_->clock.advance(10);
    }
    QVERIFY(t_->clock.isArmed(awaited));
    QTest::mouseClick(m.frame.Command2, Qt::LeftButton);
    const auto heard = t_->player.played.size();
    const auto cards = t_->modal.shown.size();
    t_->clock.advance(10000);
    QVERIFY(allFaceDown(m));
    QCOMPARE(t_->player.played.size(), heard);
    QCOMPARE(t_->modal.shown.size(), cards);
}

void TestMemory::cardsShowTheSecondPictureOrThePlaceholder()
{
    Memory& m = openWithPlayers("Bea");
    start(m);
    click(m, 12);  // word 3 has a second picture: both cards show it
    click(m, 3);
    QCOMPARE(shownColour(m.PictureBox[12]), GameFixture::VariantColour);
    QCOMPARE(shownColour(m.PictureBox[3]), GameFixture::VariantColour);
    pressOnCard();
    t_->clock.advance(1720);
    QCOMPARE(cards_.last(), u"Bravo, Ana! / ¡ Inténtolo de nuevo !"_s);
    click(m, 1);
    QCOMPARE(shownColour(m.PictureBox[1]), GameFixture::wordColour(1));
    QVERIFY(t_->player.played.last().endsWith("/Sounds/fix/fix1.wav"));
    click(m, 8);  // word 8 has no picture at all
    QCOMPARE(m.PictureBox[8]->pixmap().toImage(), squeezedInto(placeholderPicture(QSize(250, 180)), *m.PictureBox[8]).toImage());
    QVERIFY(t_->player.played.last().endsWith("/Sounds/fix/fix8.wav"));
}

// After "Comenzar" the focus is on the board: Tab goes through the cards in
// order before the bar's "Parar", which a slip would press.
void TestMemory::tabReachesTheCardsBeforeParar()
{
    Memory& m = openWithPlayers("Luis");
    start(m);
    const std::vector<QWidget*> reached = tabbedFrom(m.frame.Background, CardCount);
    QVERIFY(std::equal(reached.begin(), reached.end(), m.PictureBox.begin(), m.PictureBox.end()));
}

QTEST_MAIN(TestMemory)
#include "test_memory.moc"
