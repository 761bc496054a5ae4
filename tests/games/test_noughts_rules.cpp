// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Tres en raya" that need no window: lines, who begins, the
// word labels' sizes, and the computer's choice of square.
#include "games/noughts/NoughtsComputer.h"
#include "games/noughts/NoughtsRules.h"
#include "support/Doubles.h"

#include <QTest>
#include <algorithm>

namespace {

// A board drawn as nine characters, row by row: '.' empty, 'x' player A (the
// person), 'o' player B (the computer).
Grid boardOf(const char* squares)
{
    // Any character other than 'x' or 'o' becomes Empty. The string must hold at least SquareCount
    // characters.
    Grid board{};
    for (int s = 0; s < SquareCount; ++s)
        board[s] = squares[s] == 'x' ? PlayerA : squares[s] == 'o' ? PlayerB : Empty;
    return board;
}

int tilesOn(const Grid& board)
{
    // Counts the occupied squares, which outcome passes to gameOutcome as the number of tiles
    // played.
    return static_cast<int>(std::count_if(board.begin(), board.end(), [](int owner) { return owner != Empty; }));
}

// How many empty squares would each complete a line of `mark`.
int threatsOf(const Grid& board, int mark)
{
    int threats = 0;
    for (int s = 0; s < SquareCount; ++s) {
        // Each empty square is tried with mark on a copy of the board. It counts when gameOutcome
        // then reports mark as the winner.
        if (board[s] != Empty)
            continue;
        Grid tried = board;
        tried[s] = mark;
        threats += gameOutcome(tried, 0) == mark;
    }
    return threats;
}

}  // namespace

class TestNoughtsRules : public QObject {
    Q_OBJECT
private slots:
    void outcome_data();
    void outcome();
    void startingPlayer_data();
    void startingPlayer();
    void wordBoxSize_data();
    void wordBoxSize();
    void computerSquare_data();
    void computerSquare();
    void expertOpensInEveryCornerAlike();
    void computerTakesEmptySquaresAndTheExpertLosesOnlyToAFork();
};

void TestNoughtsRules::outcome_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("result");
    // The results are 0 to play on, 1 for A's line, 2 for B's line and Draw only at nine tiles.
    // The last row shows a line made with the ninth tile counts as a win, not a draw.
    QTest::newRow("play on") << "xo.x.o..." << 0;
    QTest::newRow("A's top row") << "xxxoo...." << 1;
    QTest::newRow("B's middle column") << "xoxxo..o." << 2;
    QTest::newRow("B's rising diagonal") << "xxoxo.o.." << 2;
    QTest::newRow("A's falling diagonal") << "xoo.x...x" << 1;
    QTest::newRow("eight tiles, no line: play on") << "xoxxoo.xx" << 0;
    QTest::newRow("nine tiles, no line") << "xoxxoooxx" << Draw;
    QTest::newRow("a line with the ninth tile wins") << "xoxoxooxx" << 1;
}

void TestNoughtsRules::outcome()
{
    QFETCH(QString, board);
    QFETCH(int, result);
    // Latin-1 bytes are enough here, since boards use only '.', 'x' and 'o'.
    const Grid squares = boardOf(board.toLatin1().constData());
    QCOMPARE(gameOutcome(squares, tilesOn(squares)), result);
}

void TestNoughtsRules::startingPlayer_data()
{
    QTest::addColumn<int>("nextStarter");
    QTest::addColumn<int>("lastStarter");
    QTest::addColumn<int>("player");
    // nextStarter codes, read from the rows: 0 for the first game or a stopped one, 1 if A won, 2
    // if B won, 3 for a draw. The loser of a won game begins. After a draw or a stop, the player
    // who did not begin last time begins. With no previous starter, A begins.
    QTest::newRow("the first game: A") << 0 << 0 << 1;
    QTest::newRow("A won: B, whoever began") << 1 << 1 << 2;
    QTest::newRow("B won: A, whoever began") << 2 << 1 << 1;
    QTest::newRow("a draw after A began: B") << 3 << 1 << 2;
    QTest::newRow("a draw after B began: A") << 3 << 2 << 1;
    QTest::newRow("stopped after A began: B") << 0 << 1 << 2;
    QTest::newRow("stopped after B began: A") << 0 << 2 << 1;
}

void TestNoughtsRules::startingPlayer()
{
    QFETCH(int, nextStarter);
    QFETCH(int, lastStarter);
    QFETCH(int, player);
    QCOMPARE(::startingPlayer(nextStarter, lastStarter), player);
}

void TestNoughtsRules::wordBoxSize_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<double>("points");
    // Each pair of rows brackets one size step. Capitals use 14 pt up to 15 characters, 13 up to
    // 20 and 11 from 21. Written words use 16 pt up to 18, 14 up to 22 and 13 from 23.
    QTest::newRow("capitals 15") << 15 << true << 14.0;
    QTest::newRow("capitals 16") << 16 << true << 13.0;
    QTest::newRow("capitals 20") << 20 << true << 13.0;
    QTest::newRow("capitals 21") << 21 << true << 11.0;
    QTest::newRow("written 18") << 18 << false << 16.0;
    QTest::newRow("written 19") << 19 << false << 14.0;
    QTest::newRow("written 22") << 22 << false << 14.0;
    QTest::newRow("written 23") << 23 << false << 13.0;
}

void TestNoughtsRules::wordBoxSize()
{
    QFETCH(int, length);
    QFETCH(bool, capitals);
    QFETCH(double, points);
    // Only the length and the capitals flag vary between rows; every character is 'Ñ'.
    QCOMPARE(wordFontSize(QString(length, u'Ñ'), capitals, WordBoxSizes), points);
}

// Positions the computer (o) meets, and the square it plays. `draws` are the
// random numbers it is given, as the squares they draw.
void TestNoughtsRules::computerSquare_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("move");
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("square");
    // A row with no draws must not consume any random number, and computerSquare checks that every
    // listed draw is used. In "opening: a corner", the draws 1, 4 and 7 are not corners and are
    // drawn again until 6 comes.
    const QList<int> none;
    // Winning and blocking.
    QTest::newRow("beginner never blocks: random") << "xx..o...." << 4 << 1 << QList<int>{0, 5} << 5;
    QTest::newRow("beginner may draw the threatened square") << "xx..o...." << 4 << 1 << QList<int>{2} << 2;
    QTest::newRow("beginner completes its own line") << "xx.oo...x" << 6 << 1 << none << 5;
    QTest::newRow("intermediate blocks") << "xx..o...." << 4 << 2 << none << 2;
    QTest::newRow("intermediate wins before blocking") << "xx.oo...x" << 6 << 2 << none << 5;
    QTest::newRow("expert wins before blocking") << "xx.oo...x" << 6 << 3 << none << 5;
    // Both the top row at 2 and the left column at 6 would complete a line for o, and the later
    // square, 6, is taken.
    QTest::newRow("the row furthest down the table") << "oo.ox...x" << 6 << 2 << none << 6;
    // x threatens both 2 and 6, and the block also goes to the later square, 6.
    QTest::newRow("the furthest block too") << "xx.xoo..." << 6 << 2 << none << 6;
    // The expert's plans.
    QTest::newRow("opening: a corner") << "........." << 1 << 3 << QList<int>{1, 4, 7, 6} << 6;
    QTest::newRow("intermediate opens anywhere") << "........." << 1 << 2 << QList<int>{4} << 4;
    QTest::newRow("answer to corner 0: centre") << "x........" << 2 << 3 << none << 4;
    QTest::newRow("answer to corner 2: centre") << "..x......" << 2 << 3 << none << 4;
    QTest::newRow("answer to corner 6: centre") << "......x.." << 2 << 3 << none << 4;
    QTest::newRow("answer to corner 8: centre") << "........x" << 2 << 3 << none << 4;
    QTest::newRow("answer to the centre: 2") << "....x...." << 2 << 3 << none << 2;
    QTest::newRow("answer to edge 1: 6") << ".x......." << 2 << 3 << none << 6;
    QTest::newRow("answer to edge 5: 6") << ".....x..." << 2 << 3 << none << 6;
    QTest::newRow("answer to edge 3: 2") << "...x....." << 2 << 3 << none << 2;
    QTest::newRow("answer to edge 7: 2") << ".......x." << 2 << 3 << none << 2;
    QTest::newRow("move 3 from 0, they took 8: 6") << "o.......x" << 3 << 3 << none << 6;
    QTest::newRow("move 3 from 0, they took the centre: 8") << "o...x...." << 3 << 3 << none << 8;
    QTest::newRow("move 3 from 0, they took corner 2: 8") << "o.x......" << 3 << 3 << none << 8;
    QTest::newRow("move 3 from 0, they took edge 1: centre") << "ox......." << 3 << 3 << none << 4;
    QTest::newRow("move 3 from 0, they took edge 7: centre") << "o......x." << 3 << 3 << none << 4;
    QTest::newRow("move 3 from 2, they took 6: 0") << "..o...x.." << 3 << 3 << none << 0;
    QTest::newRow("move 3 from 6, they took 2: 8") << "..x...o.." << 3 << 3 << none << 8;
    QTest::newRow("move 3 from 8, they took 0: 2") << "x.......o" << 3 << 3 << none << 2;
    QTest::newRow("move 4: the centre") << "oxx......" << 4 << 3 << none << 4;  // 1, 2 blocked by 0
    QTest::newRow("move 4: else 1") << "x...o...x" << 4 << 3 << none << 1;
    QTest::newRow("move 4: else 3") << ".x..o...x" << 4 << 3 << none << 3;
    // Squares 1, 3 and 4 are taken, so those draws are refused until 8, an empty square.
    QTest::newRow("move 4: else random") << ".x.xo...." << 4 << 3 << QList<int>{1, 3, 4, 8} << 8;
    QTest::newRow("move 5: a fork with 8 and 4") << "x...o..xo" << 5 << 3 << none << 2;
    QTest::newRow("move 5: a fork with 0 and 4") << "o..xo...x" << 5 << 3 << none << 2;
    QTest::newRow("move 5: a fork with two corners") << "oxo..x..." << 5 << 3 << none << 6;
    // Square 1 is taken, so the second draw, 7, is played.
    QTest::newRow("move 5: no fork, random") << "ox...o..x" << 5 << 3 << QList<int>{1, 7} << 7;
    QTest::newRow("move 6: the opposite corner") << "ox...xxo." << 6 << 3 << none << 8;
    // Square 7 is taken, so the second draw, 3, is played.
    QTest::newRow("move 6: no open diagonal, random") << "ox....xox" << 6 << 3 << QList<int>{7, 3} << 3;
    QTest::newRow("move 7: random") << "ox.xxo.o." << 7 << 3 << QList<int>{2} << 2;
}

void TestNoughtsRules::computerSquare()
{
    QFETCH(QString, board);
    QFETCH(int, move);
    QFETCH(int, difficulty);
    QFETCH(QList<int>, draws);
    QFETCH(int, square);
    ScriptedRandom random;
    for (int s : draws)
        random.script.push_back(drawing(s, SquareCount));
    // In every row, move is one more than the tiles on the board, the number of the move about to
    // be made.
    QCOMPARE(chooseSquare(boardOf(board.toLatin1().constData()), move, difficulty, random), square);
    QVERIFY2(random.script.empty(), "every scripted draw was used");
}

void TestNoughtsRules::expertOpensInEveryCornerAlike()
{
    SeededRandom random(7);
    std::array<int, SquareCount> opened{};
    const int games = 4000;
    for (int g = 0; g < games; ++g)
        ++opened[chooseSquare(Grid{}, 1, 3, random)];
    for (int corner : {0, 2, 6, 8})
        QVERIFY2(std::abs(opened[corner] - games / 4) < games / 20, qPrintable(QString::number(opened[corner])));
    // The four corners together account for every game, so the expert never opened anywhere else.
    QCOMPARE(opened[0] + opened[2] + opened[6] + opened[8], games);
}

// Whole games against a person who clicks at random, at each level and with
// each side beginning: the computer always takes an empty square, and the
// expert never loses a game it begins. A person who begins can beat the
// expert (about one game in 54 at random), but only with a fork: two open
// lines at once, more than one square can block.
void TestNoughtsRules::computerTakesEmptySquaresAndTheExpertLosesOnlyToAFork()
{
    // A fixed seed replays the same 1200 games each run.
    SeededRandom random(20261213);
    int expertLosses = 0;
    for (int difficulty = 1; difficulty <= 3; ++difficulty) {
        for (int game = 0; game < 400; ++game) {
            Grid board{};
            // Even-numbered games are begun by the person, odd ones by the computer, giving 200 of
            // each per difficulty.
            const int starter = game % 2 == 0 ? PlayerA : PlayerB;
            int player = starter;
            int outcome = 0;
            bool forked = false;  // the person held two open lines at the computer's last move
            // Play continues while gameOutcome returns 0, until one side has a line or the board
            // is drawn.
            for (int move = 1; outcome == 0; ++move) {
                int square;
                if (player == PlayerB) {
                    // This is recorded before each computer move, so after a loss it describes the
                    // board the computer faced on its last move.
                    forked = threatsOf(board, PlayerA) >= 2;
                    square = chooseSquare(board, move, difficulty, random);
                } else {
                    square = randomEmptySquare(board, random);
                }
                // Both the computer and the random person must pick an empty square.
                QCOMPARE(board[square], int(Empty));
                board[square] = player;
                // Each move places exactly one tile, so the move number is also the tile count
                // gameOutcome needs.
                outcome = gameOutcome(board, move);
                player = player == PlayerA ? PlayerB : PlayerA;
            }
            // Only the expert's losses are held to the rules about who began and the fork.
            if (difficulty == 3 && outcome == PlayerA) {
                ++expertLosses;
                QVERIFY2(starter == PlayerA, qPrintable(QString("lost game %1, which it began").arg(game)));
                QVERIFY2(forked, qPrintable(QString("lost game %1 without a fork").arg(game)));
            }
        }
    }
    // The 400 expert games include 200 begun by the person, so at one loss in 54 such games about
    // four are expected. Twenty or more fails the test.
    QVERIFY2(expertLosses < 20, qPrintable(QString::number(expertLosses)));
}

QTEST_GUILESS_MAIN(TestNoughtsRules)
#include "test_noughts_rules.moc"
