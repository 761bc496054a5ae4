// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the picture-word games that need no window: the word sizes of
// the viewer, the shuffle, and the pairs and computer of "Juego de memoria".
#include "games/frame/DrawOrder.h"
#include "games/frame/WordFont.h"
#include "games/memory/MemoryRules.h"
#include "support/Doubles.h"

#include <QTest>

class TestGameRules : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on both sides of each size step. With capitals, a word of up to 15 characters
    // gets 22 points, 16 to 20 characters get 20, and 21 or more get 16. Written small, the steps
    // come later, at 19 and 23 characters, and the smallest size is 18.
    void viewerWordSize_data();
    void viewerWordSize();
    void drawOrderDrawsAgainUntilNew();
    void pairs_data();
    void pairs();
    void firstPlayer_data();
    void firstPlayer();
    void computerKnowsAPairByItsLevel_data();
    void computerKnowsAPairByItsLevel();
    void computerTakesTheFirstKnownPairInCardOrder();
    void computerLeavesFaceUpAndWonCards();
    void computerMatchesARandomCardWithAKnownPartner();
};

void TestGameRules::viewerWordSize_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<double>("points");
    QTest::newRow("capitals 15") << 15 << true << 22.0;
    QTest::newRow("capitals 16") << 16 << true << 20.0;
    QTest::newRow("capitals 20") << 20 << true << 20.0;
    QTest::newRow("capitals 21") << 21 << true << 16.0;
    QTest::newRow("capitals 22") << 22 << true << 16.0;
    QTest::newRow("written 18") << 18 << false << 22.0;
    QTest::newRow("written 19") << 19 << false << 20.0;
    QTest::newRow("written 22") << 22 << false << 20.0;
    QTest::newRow("written 23") << 23 << false << 18.0;
}

void TestGameRules::viewerWordSize()
{
    QFETCH(int, length);
    QFETCH(bool, capitals);
    QFETCH(double, points);
    // The word is that many copies of ñ, so only its length and the capitals flag change between
    // rows.
    QCOMPARE(wordFontSize(QString(length, u'ñ'), capitals), points);
}

void TestGameRules::drawOrderDrawsAgainUntilNew()
{
    ScriptedRandom random;
    // 1, then 1 again (drawn again), 3, 0, 0 again, 3 again, 2.
    random.script = {0.3, 0.49, 0.8, 0.0, 0.2, 0.99, 0.6};
    // Each scripted value times 4, rounded down, gives the card drawn: 0.49 gives 1.96, so card 1
    // again, and 0.2 gives 0.8, so card 0 again. A repeated card is thrown away and drawn again,
    // so seven values are needed for four cards.
    QCOMPARE(drawOrder(random, 4), (std::vector<int>{1, 3, 0, 2}));
    // An empty script shows that every scripted value was drawn and that no draw is made once each
    // card is placed.
    QVERIFY(random.script.empty());
}

void TestGameRules::pairs_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("other");
    QTest::addColumn<bool>("pair");
    // An item pairs only with the item 9 above or below it, in either order. Items 8 or 10 apart,
    // or an item with itself, are no pair.
    QTest::newRow("k, k + 9") << 4 << 13 << true;
    QTest::newRow("k + 9, k") << 17 << 8 << true;
    QTest::newRow("0, 9") << 0 << 9 << true;
    QTest::newRow("8 apart") << 1 << 9 << false;
    QTest::newRow("10 apart") << 0 << 10 << false;
    QTest::newRow("same word half") << 5 << 5 << false;
}

void TestGameRules::pairs()
{
    QFETCH(int, item);
    QFETCH(int, other);
    QFETCH(bool, pair);
    QCOMPARE(isPair(item, other), pair);
    // Paired items must also name the same word.
    if (pair)
        QCOMPARE(wordOfItem(item), wordOfItem(other));
}

void TestGameRules::firstPlayer_data()
{
    QTest::addColumn<int>("nextStarter");
    QTest::addColumn<int>("player");
    // A nextStarter of 1 gives the next game to player 2, and any of 0, 2 or 3 gives it to player
    // 1.
    QTest::newRow("no game yet: A") << 0 << 1;
    QTest::newRow("A won: B") << 1 << 2;
    QTest::newRow("B won: A") << 2 << 1;
    QTest::newRow("a draw of Tres en raya: A") << 3 << 1;
}

void TestGameRules::firstPlayer()
{
    QFETCH(int, nextStarter);
    QFETCH(int, player);
    QCOMPARE(::firstPlayer(nextStarter), player);
}

namespace {

// Card c holds item c, so card and item numbers agree unless a test swaps entries.
Cards identityOrder()
{
    Cards order{};
    for (int c = 0; c < CardCount; ++c)
        order[c] = c;
    return order;
}

}  // namespace

void TestGameRules::computerKnowsAPairByItsLevel_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("timesSeen");
    QTest::addColumn<bool>("taken");
    // The rows fall on both sides of each level's limit: an expert takes a pair seen once, an
    // intermediate player needs it seen twice and a beginner three times.
    QTest::newRow("expert, seen once") << 3 << 1 << true;
    QTest::newRow("intermediate, seen once") << 2 << 1 << false;
    QTest::newRow("intermediate, seen twice") << 2 << 2 << true;
    QTest::newRow("beginner, seen twice") << 1 << 2 << false;
    QTest::newRow("beginner, seen three times") << 1 << 3 << true;
}

void TestGameRules::computerKnowsAPairByItsLevel()
{
    QFETCH(int, difficulty);
    QFETCH(int, timesSeen);
    QFETCH(bool, taken);
    Cards state{}, seen{};
    seen[6] = seen[15] = timesSeen;  // the pair of word 6
    ScriptedRandom random;
    // When the pair is not taken, the choice falls to these two scripted draws, so cards 2 and 3
    // show that it was guessed.
    random.script = {drawing(2, CardCount), drawing(3, CardCount)};
    const ComputerChoice choice = chooseComputerCards(state, seen, identityOrder(), difficulty, random);
    if (taken) {
        QCOMPARE(choice.first, 6);
        QCOMPARE(choice.second, 15);
    } else {
        QCOMPARE(choice.first, 2);
        QCOMPARE(choice.second, 3);
    }
}

void TestGameRules::computerTakesTheFirstKnownPairInCardOrder()
{
    Cards state{}, seen{};
    // With every card seen once an expert can take any pair, so the answer shows which pair is
    // found first.
    seen.fill(1);
    Cards order = identityOrder();
    std::swap(order[0], order[17]);  // card 0 holds item 17, the pair of card 8
    ScriptedRandom random;
    // After the swap, card 0's partner, item 8, lies on card 8. Scanning from card 0 therefore
    // finds cards 0 and 8 before card 17, which now holds item 0, could pair with card 9. The
    // script is empty, so the choice makes no draw.
    const ComputerChoice choice = chooseComputerCards(state, seen, order, 3, random);
    QCOMPARE(choice.first, 0);
    QCOMPARE(choice.second, 8);
}

void TestGameRules::computerLeavesFaceUpAndWonCards()
{
    Cards state{}, seen{};
    seen.fill(3);
    // All but five cards are won, and every card is seen three times, which is enough even for a
    // beginner.
    state.fill(Won);
    state[4] = state[13] = FaceUp;  // known, a pair, but turned in this very turn
    state[7] = state[10] = state[11] = FaceDown;
    ScriptedRandom random;
    // Draws 4 (face up), 13 (face up), then 7; for the second, 7 (the first
    // card itself), 12 (won), then 11.
    random.script = {drawing(4, CardCount), drawing(13, CardCount), drawing(7, CardCount), drawing(7, CardCount), drawing(12, CardCount), drawing(11, CardCount)};
    // The known pair 4 and 13 is skipped for being face up, so the beginner falls back on draws.
    // The empty script afterwards shows that each rejected draw took one value.
    const ComputerChoice choice = chooseComputerCards(state, seen, identityOrder(), 1, random);
    QCOMPARE(choice.first, 7);
    QCOMPARE(choice.second, 11);
    QVERIFY(random.script.empty());
}

void TestGameRules::computerMatchesARandomCardWithAKnownPartner()
{
    Cards state{}, seen{};
    seen[14] = 2;  // item 14, the pair of item 5
    ScriptedRandom random;
    // Item 14 has been seen twice, enough for an intermediate player, but item 5 is unseen, so no
    // whole pair is known. The drawn card 5 is then matched with its known partner.
    random.script = {drawing(5, CardCount)};
    const ComputerChoice choice = chooseComputerCards(state, seen, identityOrder(), 2, random);
    QCOMPARE(choice.first, 5);
    QCOMPARE(choice.second, 14);
}

QTEST_GUILESS_MAIN(TestGameRules)
#include "test_game_rules.moc"
