// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "¡Burro!" that need no window: who pays into the pot, which
// keys snap for whom, who takes the pot, and the draw of a new picture.
#include "core/Players.h"
#include "games/snap/SnapRules.h"
#include "support/Doubles.h"

#include <QTest>

namespace {

// Keys are stored as capitals. The rows below type both capitals and small letters and expect the
// same player.
constexpr int KeyOfAna = 'A';
constexpr int KeyOfLuis = 'L';

// Builds a state for key tests. In a one-player game B's key is '?', the computer's place, so a
// person typing '?' must snap for nobody.
SharedState players(bool twoPlayers)
{
    SharedState s;
    s.TwoPlayers = twoPlayers;
    s.PlayerAKey = KeyOfAna;
    s.PlayerBKey = twoPlayers ? KeyOfLuis : '?';
    return s;
}

// The player, or 0 for nobody.
int playerOrNobody(std::optional<int> player)
{
    // Lets a data column hold 0 where the rules return no player.
    return player.value_or(0);
}

}  // namespace

// Every rule here works on a SharedState built by hand, so no window or clock is needed, hence the
// guiless main at the end.
class TestSnapRules : public QObject {
    Q_OBJECT
private slots:
    void aNewPictureCostsAPoint_data();
    void aNewPictureCostsAPoint();
    void nobodySnappingFillsThePotInFiftyPictures();
    void keysSnapForTheirPlayer_data();
    void keysSnapForTheirPlayer();
    void aSnapIsRightOnlyOnTwoEqualWords_data();
    void aSnapIsRightOnlyOnTwoEqualWords();
    void thePotGoesToTheRightPlayer_data();
    void thePotGoesToTheRightPlayer();
    void fiftyPointsWin_data();
    void fiftyPointsWin();
    void aNewPictureIsDrawnAgainUntilItDiffers();
};

// The player whose side changes pays one point into the pot. If that player has nothing left, the
// other pays instead: A at 0 and B at 30 leaves B with 29.
void TestSnapRules::aNewPictureCostsAPoint_data()
{
    QTest::addColumn<int>("pointsA");
    QTest::addColumn<int>("pointsB");
    QTest::addColumn<int>("changing");  // the player whose side changes
    QTest::addColumn<int>("afterA");
    QTest::addColumn<int>("afterB");
    QTest::newRow("left side, A pays") << 25 << 25 << PlayerA << 24 << 25;
    QTest::newRow("right side, B pays") << 24 << 25 << PlayerB << 24 << 24;
    QTest::newRow("A at 0: B pays for the left") << 0 << 30 << PlayerA << 0 << 29;
    QTest::newRow("B at 0: A pays for the right") << 30 << 0 << PlayerB << 29 << 0;
    QTest::newRow("A's last point") << 1 << 30 << PlayerA << 0 << 30;
}

void TestSnapRules::aNewPictureCostsAPoint()
{
    QFETCH(int, pointsA);
    QFETCH(int, pointsB);
    QFETCH(int, changing);
    SharedState s;
    s.PointsA = pointsA;
    s.PointsB = pointsB;
    // The pot holds whatever the players do not, so the three always add up to SnapTotal.
    s.PointsInPlay = 50 - pointsA - pointsB;
    payIntoPot(s, changing);
    QTEST(s.PointsA, "afterA");
    QTEST(s.PointsB, "afterB");
    // A payment moves a point into the pot and never creates or loses one.
    QCOMPARE(s.PointsA + s.PointsB + s.PointsInPlay, SnapTotal);
}

// Starting at 25 each, 50 pictures on alternating sides drain both players into the pot, where
// nobody holds enough to win.
void TestSnapRules::nobodySnappingFillsThePotInFiftyPictures()
{
    SharedState s;
    resetSnapPoints(s);
    QCOMPARE(s.PointsA, 25);
    QCOMPARE(s.PointsInPlay, 0);
    // Fullness is checked before each payment, so the pot must fill on the 50th picture exactly,
    // not earlier.
    for (int tick = 0; tick < SnapTotal; ++tick) {
        QVERIFY2(!potIsFull(s), qPrintable(QString("full after %1 pictures").arg(tick)));
        payIntoPot(s, tick % 2 == 0 ? PlayerA : PlayerB);
    }
    QVERIFY(potIsFull(s));
    QCOMPARE(s.PointsA, 0);
    QCOMPARE(s.PointsB, 0);
    QCOMPARE(snapWinner(s), std::nullopt);
}

// '_' and '?' differ only in the bit that separates capital from small letters in ASCII. The last
// row checks that this folding reaches letters only.
void TestSnapRules::keysSnapForTheirPlayer_data()
{
    QTest::addColumn<bool>("twoPlayers");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("snapper");  // 0 for nobody
    QTest::newRow("A's key") << true << int('A') << PlayerA;
    QTest::newRow("A's key in lower case") << true << int('a') << PlayerA;
    QTest::newRow("B's key") << true << int('L') << PlayerB;
    QTest::newRow("B's key in lower case") << true << int('l') << PlayerB;
    QTest::newRow("another letter") << true << int('x') << 0;
    QTest::newRow("a digit") << true << int('1') << 0;
    // The computer's snap counts for B only when B is the computer.
    QTest::newRow("the computer's snap") << false << ComputerSnapKey << PlayerB;
    QTest::newRow("A's key against the computer") << false << int('a') << PlayerA;
    QTest::newRow("\"?\" is no key for the computer") << false << int('?') << 0;
    QTest::newRow("\"_\" does not become \"?\"") << false << int('_') << 0;
}

void TestSnapRules::keysSnapForTheirPlayer()
{
    QFETCH(bool, twoPlayers);
    QFETCH(int, code);
    QTEST(playerOrNobody(snapperOf(code, players(twoPlayers))), "snapper");
}

// A blank side is never a snap, even if the picture numbers agree, as right after "Continuar" when
// only the left side shows.
void TestSnapRules::aSnapIsRightOnlyOnTwoEqualWords_data()
{
    QTest::addColumn<int>("leftPicture");
    QTest::addColumn<int>("rightPicture");
    QTest::addColumn<bool>("bothShown");
    QTest::addColumn<bool>("isRight");
    QTest::newRow("same word") << 3 << 3 << true << true;
    QTest::newRow("different words") << 3 << 4 << true << false;
    QTest::newRow("only one side shows a word") << 3 << 3 << false << false;
}

void TestSnapRules::aSnapIsRightOnlyOnTwoEqualWords()
{
    QFETCH(int, leftPicture);
    QFETCH(int, rightPicture);
    QFETCH(bool, bothShown);
    QTEST(snapIsRight(leftPicture, rightPicture, bothShown), "isRight");
}

// A pot of 7 goes to the snapper when right, to the other player when wrong. A right makes 20 + 7
// = 27, and A wrong gives B 17 + 7 = 24.
void TestSnapRules::thePotGoesToTheRightPlayer_data()
{
    QTest::addColumn<int>("snapper");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("taker");
    QTest::addColumn<int>("afterA");
    QTest::addColumn<int>("afterB");
    QTest::newRow("A right") << PlayerA << true << PlayerA << 27 << 17;
    QTest::newRow("A wrong") << PlayerA << false << PlayerB << 20 << 24;
    QTest::newRow("B right") << PlayerB << true << PlayerB << 20 << 24;
    QTest::newRow("B wrong") << PlayerB << false << PlayerA << 27 << 17;
}

void TestSnapRules::thePotGoesToTheRightPlayer()
{
    QFETCH(int, snapper);
    QFETCH(bool, right);
    SharedState s;
    s.PointsA = 20;
    s.PointsB = 17;
    s.PointsInPlay = 7;
    // awardPot returns who took the pot and leaves it empty.
    QTEST(awardPot(s, snapper, right), "taker");
    QTEST(s.PointsA, "afterA");
    QTEST(s.PointsB, "afterB");
    QCOMPARE(s.PointsInPlay, 0);
}

// Only holding all SnapTotal points wins. With 49 held, one point in the pot still keeps the game
// going.
void TestSnapRules::fiftyPointsWin_data()
{
    QTest::addColumn<int>("pointsA");
    QTest::addColumn<int>("pointsB");
    QTest::addColumn<int>("winner");
    QTest::newRow("A holds all") << 50 << 0 << PlayerA;
    QTest::newRow("B holds all") << 0 << 50 << PlayerB;
    QTest::newRow("one point still out") << 49 << 0 << 0;
}

void TestSnapRules::fiftyPointsWin()
{
    SharedState s;
    QFETCH(int, pointsA);
    QFETCH(int, pointsB);
    s.PointsA = pointsA;
    s.PointsB = pointsB;
    s.PointsInPlay = SnapTotal - pointsA - pointsB;
    QTEST(playerOrNobody(snapWinner(s)), "winner");
}

void TestSnapRules::aNewPictureIsDrawnAgainUntilItDiffers()
{
    ScriptedRandom random;
    // floor(9 r): 4 (the one shown, drawn again), 4 again, then 0.
    random.script = {0.5, 0.47, 0.1};
    // The empty script afterwards shows that exactly three draws were taken.
    QCOMPARE(drawNewPicture(random, 4), 0);
    QVERIFY(random.script.empty());
    // After a stop a side shows nothing, and the first draw stands.
    random.script = {0.99};
    // floor(9 × 0.99) = 8, accepted at once.
    QCOMPARE(drawNewPicture(random, -1), 8);
}

QTEST_GUILESS_MAIN(TestSnapRules)
#include "test_snap_rules.moc"
