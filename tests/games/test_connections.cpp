// SPDX-License-Identifier: GPL-3.0-or-later
// "Tres en raya" played from the menu on the virtual clock: the board, whole
// games of two people to each kind of end, who begins across games, the
// computer at each level, and the clicks that the game ignores.
#include "PersonMoves.h"
#include "GameFixture.h"
#include "app/Look.h"
#include "dialogs/WinGame.h"
#include "games/frame/ClickLabel.h"
#include "games/frame/Placeholder.h"
#include "games/noughts/Connections.h"
#include "games/noughts/OutlineShape.h"

#include <QPushButton>

namespace {

constexpr int FlashMs = 1800;

// A random number that draws k out of nine.
double drawing(int k)
{
    return (k + 0.5) / SquareCount;
}

}  // namespace

class TestConnections : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        t_ = std::make_unique<TestApp>(fixture_.folder());
        cards_.clear();
    }
    void stoppedBoard();
    void squaresShowTheirPicturesAndWordsTheirSizes();
    void twoPeoplePlayToTheEnd_data();
    void twoPeoplePlayToTheEnd();
    void whoBeginsAcrossGames();
    void theMatchingPairsWinnerDecidesTooAndAStopAlternates();
    void wrongWordClaimsTheSquareItNames();
    void claimedSquaresWordFlashesAndTheTurnStays();
    void ignoredClicks();
    void stopDuringTheFlashingPlacesNothing();
    void computerPlaysAWholeGame_data();
    void computerPlaysAWholeGame();

private:
    Connections& openWithPlayers(const QString& playerB, int difficulty = 2)
    {
        setPlayersAndTopic(*t_, "Ana", playerB);
        t_->state().Difficulty = difficulty;
        openFromMenu(*t_, Game::Connections);
        return t_->app.game<Connections>();
    }
    // "Comenzar" with square s showing word s and word label j showing word
    // 8 - j: the word of square s stands in label 8 - s.
    void start(Connections& c)
    {
        for (int k = 0; k < SquareCount; ++k)
            t_->random.script.push_back(drawing(k));
        for (int k = SquareCount - 1; k >= 0; --k)
            t_->random.script.push_back(drawing(k));
        QTest::mouseClick(c.frame.Command1, Qt::LeftButton);
    }
    static int labelOf(int square) { return SquareCount - 1 - square; }
    void clickWord(Connections& c, int label) { QTest::mouseClick(c.WordBox[label], Qt::LeftButton); }
    // A move on square s: its word clicked, then the flashing.
    void claim(Connections& c, int square)
    {
        clickWordOf(c, t_->state(), square);
        t_->clock.advance(FlashMs);
    }
    // The person at the winner card: notes what it says, then presses "OK".
    void pressOnCard()
    {
        t_->modal.respond([this](QDialog& dialog) {
            auto& card = static_cast<WinGame&>(dialog);
            cards_ << cardText(dialog) + " | " + card.Label2->toolTip();
            colour_ = card.Label2->palette().color(QPalette::WindowText);
            place_ = card.pos();
            QTest::mouseClick(card.Command1, Qt::LeftButton);
        });
    }
    QString turn(Connections& c) const { return c.frame.PlayerName->text(); }
    bool boardCleared(Connections& c)
    {
        for (int i = 0; i < SquareCount; ++i)
            if (c.Board[i] != Empty || c.PictureBox[i]->isHidden() || !c.Image2[i]->isHidden()
                || shownColour(c.PictureBox[i]) != GameFixture::BackColour || !c.WordBox[i]->isHidden()
                || !c.Shape1[i]->isHidden() || !c.Shape2[i]->isHidden() || !c.HighLight[i]->isHidden())
                return false;
        return true;
    }

    GameFixture fixture_;
    std::unique_ptr<TestApp> t_;
    QStringList cards_;
    QColor colour_;
    QPoint place_;
};

void TestConnections::stoppedBoard()
{
    Connections& c = openWithPlayers("Bea");
    QCOMPARE(c.windowTitle(), "Tres en raya");
    QCOMPARE(c.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
    QCOMPARE(c.Picture1->geometry(), QRect(186, 8, 562, 430));
    QCOMPARE(c.PictureBox[0]->geometry(), QRect(0, 0, 186, 140));
    QCOMPARE(c.PictureBox[5]->geometry(), QRect(370, 139, 186, 140));
    QCOMPARE(c.PictureBox[7]->geometry(), QRect(185, 276, 186, 140));
    QCOMPARE(c.Image2[8]->geometry(), QRect(372, 278, 186, 139));
    QCOMPARE(c.Shape1[4]->geometry(), QRect(2, 2, 180, 134));
    QCOMPARE(c.Shape2[4]->geometry(), QRect(188, 140, 184, 136));
    QCOMPARE(c.WordBox[5]->geometry(), QRect(640, 525, 246, 33));
    QCOMPARE(c.HighLight[6]->geometry(), QRect(43, 568, 256, 43));
    QCOMPARE(c.frame.PlayerName->pos(), QPoint(56, 432));
    QVERIFY(boardCleared(c));
    QVERIFY(c.frame.Command1->isVisible());
    QVERIFY(!c.frame.PlayerName->isVisible());
}

void TestConnections::squaresShowTheirPicturesAndWordsTheirSizes()
{
    Connections& c = openWithPlayers("Bea");
    start(c);
    for (int s = 0; s < SquareCount; ++s) {
        QCOMPARE(c.WordBox[labelOf(s)]->text(), GameFixture::Words[s]);
        QVERIFY(c.WordBox[labelOf(s)]->isVisible());
    }
    // Word 3 has a small picture, at its own size from the corner; the others
    // fill Image2, smoothly scaled; word 8 has no picture at all.
    QVERIFY(c.PictureBox[3]->isVisible());
    QVERIFY(!c.Image2[3]->isVisible());
    QCOMPARE(shownColour(c.PictureBox[3]), GameFixture::VariantColour);
    QCOMPARE(c.PictureBox[3]->pixmap().size(), QSize(250, 180));
    QVERIFY(!c.PictureBox[1]->isVisible());
    QCOMPARE(c.Image2[1]->pixmap().size(), QSize(184, 137));
    QCOMPARE(shownColour(c.Image2[1]), GameFixture::wordColour(1));
    QCOMPARE(c.Image2[8]->pixmap().toImage(),
             placeholderPicture(QSize(250, 180)).scaled(184, 137, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    // "la bicicleta de montaña", 23 letters, in the smallest size.
    QCOMPARE(c.WordBox[labelOf(6)]->font().pixelSize(), comicFont(13.0).pixelSize());
    QCOMPARE(c.WordBox[labelOf(0)]->font().pixelSize(), comicFont(16.0).pixelSize());
    QTest::mouseClick(c.frame.Command2, Qt::LeftButton);

    t_->state().CapitalLetters = true;
    start(c);
    QCOMPARE(c.WordBox[labelOf(6)]->text(), u"LA BICICLETA DE MONTAÑA"_qs);
    QCOMPARE(c.WordBox[labelOf(6)]->font().pixelSize(), comicFont(11.0).pixelSize());
}

void TestConnections::twoPeoplePlayToTheEnd_data()
{
    QTest::addColumn<QList<int>>("squares");  // in the order played, Ana first
    QTest::addColumn<QString>("card");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<int>("nextStarter");
    QTest::newRow("Ana's top row") << QList<int>{0, 3, 1, 4, 2} << " / Ana gana! |  Ana wins! " << PlayerAColour
                                   << "success.wav" << 1;
    QTest::newRow("Bea's middle column") << QList<int>{0, 1, 3, 4, 8, 7} << " / Bea gana! |  Bea wins! "
                                         << PlayerBColour << "success.wav" << 2;
    QTest::newRow("Ana's rising diagonal") << QList<int>{2, 0, 4, 1, 6} << " / Ana gana! |  Ana wins! "
                                           << PlayerAColour << "success.wav" << 1;
    QTest::newRow("a line with the ninth tile") << QList<int>{1, 0, 5, 2, 6, 3, 7, 4, 8}
                                                << " / Ana gana! |  Ana wins! " << PlayerAColour << "success.wav" << 1;
    QTest::newRow("nine tiles, no line") << QList<int>{0, 1, 2, 4, 3, 5, 7, 6, 8} << " / Nadie gana! |  No-one wins! "
                                         << QApplication::palette().color(QPalette::WindowText) << "complete.wav"
                                         << Draw;
}

void TestConnections::twoPeoplePlayToTheEnd()
{
    QFETCH(QList<int>, squares);
    QFETCH(QString, card);
    QFETCH(QColor, colour);
    QFETCH(QString, sound);
    QFETCH(int, nextStarter);
    Connections& c = openWithPlayers("Bea");
    const SharedState& s = t_->state();
    t_->state().HideUsedWords = false;
    start(c);
    QCOMPARE(turn(c), "Jugador: Ana");  // the first game: A begins
    int player = PlayerA;
    for (int square : squares) {
        QVERIFY(s.InputReady);
        claim(c, square);
        QCOMPARE(t_->player.beeps, 0);
        QCOMPARE(c.Board[square], player);
        QCOMPARE(shownColour(c.PictureBox[square]), player == PlayerA ? GameFixture::BlueColour : GameFixture::RedColour);
        QVERIFY(c.WordBox[labelOf(square)]->isVisible());  // used words are kept
        QVERIFY(t_->player.played.last().endsWith(QString("/Sounds/fix/fix%1.wav").arg(square)));
        player = player == PlayerA ? PlayerB : PlayerA;
        if (s.NextStarter == 0)
            QCOMPARE(turn(c), player == PlayerA ? "Jugador: Ana" : "Jugador: Bea");
    }
    QCOMPARE(s.NextStarter, nextStarter);
    QVERIFY(!s.InputReady);
    pressOnCard();
    t_->clock.advance(999);
    QVERIFY(cards_.isEmpty());
    t_->clock.advance(1);
    QCOMPARE(cards_, QStringList{card});
    QCOMPARE(colour_, colour);
    // Measured from the window's outer corner, title bar included.
    QCOMPARE(place_, c.frameGeometry().topLeft() + c.frame.Background->pos() + QPoint(336, 476));
    QCOMPARE(t_->player.fileNames().last(), sound);
    QCOMPARE(c.CurrentName, card.section(' ', 2, 2));
    QVERIFY(boardCleared(c));
    QVERIFY(c.frame.Command1->isVisible());
    QCOMPARE(s.NextStarter, nextStarter);  // kept for the next game's start
}

// A wins: B begins; B wins: A begins; a draw, or a game stopped: the one who
// did not begin the last game.
void TestConnections::whoBeginsAcrossGames()
{
    Connections& c = openWithPlayers("Bea");
    const auto playOut = [&](const QList<int>& squares) {
        for (int square : squares)
            claim(c, square);
        pressOnCard();
        t_->clock.advance(1000);
    };
    start(c);
    QCOMPARE(turn(c), "Jugador: Ana");
    playOut({0, 3, 1, 4, 2});  // Ana wins
    start(c);
    QCOMPARE(turn(c), "Jugador: Bea");
    playOut({0, 3, 1, 4, 2});  // Bea wins
    start(c);
    QCOMPARE(turn(c), "Jugador: Ana");
    playOut({0, 1, 2, 4, 3, 5, 7, 6, 8});  // a draw after Ana began
    start(c);
    QCOMPARE(turn(c), "Jugador: Bea");
    QTest::mouseClick(c.frame.Command2, Qt::LeftButton);  // stopped after Bea began
    QCOMPARE(t_->state().NextStarter, 0);
    start(c);
    QCOMPARE(turn(c), "Jugador: Ana");
    QCOMPARE(cards_.size(), 3);
}

void TestConnections::theMatchingPairsWinnerDecidesTooAndAStopAlternates()
{
    t_->state().NextStarter = 1;  // Ana won the last game of "Juego de memoria"
    Connections& c = openWithPlayers(ComputerName, 3);
    start(c);
    QCOMPARE(turn(c), "Jugador: El ordenador");
    QTest::mouseClick(c.frame.Command2, Qt::LeftButton);
    start(c);
    QCOMPARE(turn(c), "Jugador: Ana");
    QVERIFY(t_->state().InputReady);
}

void TestConnections::wrongWordClaimsTheSquareItNames()
{
    Connections& c = openWithPlayers("Bea");
    start(c);
    clickWord(c, 2);  // the label under square 2 shows word 6: square 6 flashes
    QCOMPARE(c.ChosenSquare, 6);
    QVERIFY(c.HighLight[2]->isVisible());
    QCOMPARE(c.HighLight[2]->palette().color(QPalette::Window), PlayerAColour);
    QVERIFY(c.Shape2[6]->isVisible());  // round the squeezed picture
    QCOMPARE(c.Shape2[6]->colour(), PlayerAColour);
    QVERIFY(t_->player.played.last().endsWith("/Sounds/fix/fix6.wav"));
    // The outline and the highlight go off and on every 200 ms; both are off
    // when the tile comes, 1.8 s after the click.
    t_->clock.advance(200);
    QVERIFY(!c.Shape2[6]->isVisible());
    QVERIFY(!c.HighLight[2]->isVisible());
    t_->clock.advance(200);
    QVERIFY(c.Shape2[6]->isVisible());
    t_->clock.advance(1399);
    QCOMPARE(c.Board[6], int(Empty));
    t_->clock.advance(1);
    QCOMPARE(c.Board[6], int(PlayerA));
    QVERIFY(!c.Shape2[6]->isVisible());
    QVERIFY(!c.HighLight[2]->isVisible());
    QVERIFY(!c.Image2[6]->isVisible());
    QCOMPARE(shownColour(c.PictureBox[6]), GameFixture::BlueColour);
    QVERIFY(!c.WordBox[2]->isVisible());  // used words are hidden by default
    QCOMPARE(turn(c), "Jugador: Bea");
    QCOMPARE(c.frame.PlayerName->palette().color(QPalette::WindowText), PlayerBColour);
    QCOMPARE(c.MoveNumber, 2);
}

void TestConnections::claimedSquaresWordFlashesAndTheTurnStays()
{
    Connections& c = openWithPlayers("Bea");
    t_->state().HideUsedWords = false;
    start(c);
    claim(c, 4);  // Ana
    clickWord(c, labelOf(4));  // Bea picks the word of Ana's square
    QVERIFY(c.Shape1[4]->isVisible());  // round the tile
    QCOMPARE(c.Shape1[4]->colour(), PlayerBColour);
    t_->clock.advance(FlashMs - 1);
    QCOMPARE(t_->player.beeps, 0);
    t_->clock.advance(1);
    QCOMPARE(t_->player.beeps, 1);
    QCOMPARE(c.Board[4], int(PlayerA));
    QCOMPARE(shownColour(c.PictureBox[4]), GameFixture::BlueColour);
    QCOMPARE(turn(c), "Jugador: Bea");
    QCOMPARE(c.MoveNumber, 2);
    QVERIFY(t_->state().InputReady);
    claim(c, 0);
    QCOMPARE(c.Board[0], int(PlayerB));
    QCOMPARE(turn(c), "Jugador: Ana");
}

void TestConnections::ignoredClicks()
{
    Connections& c = openWithPlayers(ComputerName, 1);
    const SharedState& s = t_->state();
    start(c);
    claim(c, 0);  // Ana; now the computer waits 1.6 s
    const int sounds = t_->player.played.size();
    clickWord(c, labelOf(5));
    QVERIFY(!c.HighLight[labelOf(5)]->isVisible());
    t_->random.script = {drawing(8)};  // the beginner's random square
    t_->clock.advance(1600);
    QCOMPARE(c.ChosenSquare, 8);
    QVERIFY(c.HighLight[labelOf(8)]->isVisible());
    QCOMPARE(t_->player.played.size(), sounds + 1);
    clickWord(c, labelOf(5));  // during the computer's flashing
    t_->clock.advance(FlashMs);
    QCOMPARE(c.Board[8], int(PlayerB));
    QCOMPARE(c.Board[5], int(Empty));
    QVERIFY(s.InputReady);

    clickWord(c, labelOf(1));
    clickWord(c, labelOf(5));  // during Ana's own flashing
    t_->clock.advance(FlashMs);
    QCOMPARE(c.Board[1], int(PlayerA));
    QCOMPARE(c.Board[5], int(Empty));
    t_->random.script = {drawing(7)};
    t_->clock.advance(1600 + FlashMs);
    claim(c, 2);  // Ana's top row
    QCOMPARE(s.NextStarter, 1);
    clickWord(c, labelOf(5));  // while the result is pending
    QCOMPARE(c.Board[5], int(Empty));
    QVERIFY(!c.HighLight[labelOf(5)]->isVisible());
    pressOnCard();
    t_->clock.advance(1000);
    QCOMPARE(cards_.size(), 1);
    clickWord(c, labelOf(5));  // stopped
    QVERIFY(!c.HighLight[labelOf(5)]->isVisible());
}

void TestConnections::stopDuringTheFlashingPlacesNothing()
{
    Connections& c = openWithPlayers("Bea");
    start(c);
    clickWord(c, labelOf(3));
    t_->clock.advance(1000);
    QTest::mouseClick(c.frame.Command2, Qt::LeftButton);
    QVERIFY(boardCleared(c));
    QVERIFY(!t_->state().InputReady);
    t_->clock.advance(10000);
    QVERIFY(boardCleared(c));
    QVERIFY(t_->modal.shown.isEmpty());

    // The next game draws new orders of pictures and words.
    t_->random.script = {drawing(4), drawing(4), drawing(2)};
    QTest::mouseClick(c.frame.Command1, Qt::LeftButton);
    QCOMPARE(t_->state().CardOrder[0], 4);
    QCOMPARE(t_->state().CardOrder[1], 2);
    QCOMPARE(turn(c), "Jugador: Bea");  // the stopped game was Ana's to begin
}

void TestConnections::computerPlaysAWholeGame_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::newRow("beginner") << 1;
    QTest::newRow("intermediate") << 2;
    QTest::newRow("expert") << 3;
}

// Ana claims the first free square each turn; the computer answers by
// clicking the word of its square 1.6 s after the turn passed to it.
void TestConnections::computerPlaysAWholeGame()
{
    QFETCH(int, difficulty);
    Connections& c = openWithPlayers(ComputerName, difficulty);
    const SharedState& s = t_->state();
    start(c);
    pressOnCard();
    int computerMoves = 0;
    while (s.NextStarter == 0) {
        if (s.InputReady) {
            claim(c, placeOf(c.Board, Empty));
            continue;
        }
        const Grid before = c.Board;
        t_->clock.advance(1599);
        QVERIFY(!c.TimerFlash.isActive() && !c.TimerFlash2.isActive());
        t_->clock.advance(1);
        const int square = c.ChosenSquare;
        QCOMPARE(before[square], int(Empty));
        QVERIFY(c.HighLight[labelOf(square)]->isVisible());
        QVERIFY(t_->player.played.last().endsWith(QString("/Sounds/fix/fix%1.wav").arg(square)));
        t_->clock.advance(FlashMs);
        QCOMPARE(c.Board[square], int(PlayerB));
        ++computerMoves;
    }
    t_->clock.advance(1000);
    QCOMPARE(cards_.size(), 1);
    QVERIFY(computerMoves >= 2);
    const QString expected = s.NextStarter == PlayerB ? " / El ordenador gana! |  The computer wins! "
                             : s.NextStarter == PlayerA ? " / Ana gana! |  Ana wins! "
                                                        : " / Nadie gana! |  No-one wins! ";
    QCOMPARE(cards_.first(), expected);
    QCOMPARE(t_->player.fileNames().last(), s.NextStarter == PlayerB   ? "laugh.wav"
                                            : s.NextStarter == PlayerA ? "success.wav"
                                                                       : "complete.wav");
    QVERIFY(boardCleared(c));
}

QTEST_MAIN(TestConnections)
#include "test_connections.moc"
