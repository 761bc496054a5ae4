// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the one-player games share: the draw of a topic unlike the last
// one, and the topic title without its number.
#include "games/solo/SoloRules.h"
#include "support/Doubles.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Tests the rules the one-player games share, using a ScriptedRandom whose queued draws
// drawTopicUnlike takes from the front, so each case controls exactly which topics come up. The
// number of draws a call used is the script's length before the call minus what is left after it.
// drawTopicUnlike must return a topic that differs from the last one and is not marked in an
// UnusableTopics set, or nothing when no such topic exists. shortenTopicTitle is checked row by
// row against the titles as they should be shown.
class TestSoloRules : public QObject {
    Q_OBJECT
private slots:
    void drawSkipsTheLastTopic_data();
    void drawSkipsTheLastTopic();
    void drawSkipsUnusableTopicsAndGivesUp();
    void shortenedTitle_data();
    void shortenedTitle();
};

void TestSoloRules::drawSkipsTheLastTopic_data()
{
    QTest::addColumn<int>("lastTopic");
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("draws");
    // Last topic 0 with draws 0, 0, 5: both 0s are turned down, so 5 comes out on the third draw.
    QTest::newRow("new window: 0 is never first") << 0 << QList<int>{0, 0, 5} << 5 << 3;
    // Last topic 12 and a first draw of 0: the 0 differs, so it is taken after one draw.
    QTest::newRow("a different topic at once") << 12 << QList<int>{0} << 0 << 1;
    QTest::newRow("the last topic drawn again") << 77 << QList<int>{77, 76} << 76 << 2;
}

void TestSoloRules::drawSkipsTheLastTopic()
{
    QFETCH(int, lastTopic);
    QFETCH(QList<int>, drawn);
    QFETCH(int, topic);
    QFETCH(int, draws);
    ScriptedRandom random;
    for (int t : drawn)
        random.script.push_back(drawing(t, TopicCount));
    QCOMPARE(drawTopicUnlike(random, lastTopic), topic);
    // Draws used are the scripted entries consumed, e.g. three entries queued and none left means
    // 3.
    QCOMPARE(qsizetype(drawn.size() - random.script.size()), qsizetype(draws));
}

void TestSoloRules::drawSkipsUnusableTopicsAndGivesUp()
{
    ScriptedRandom random;
    UnusableTopics unusable;
    unusable.set(3).set(4);
    // Draws 3 and 4 are unusable and 9 is the last topic, so only the fourth draw, 8, can be
    // returned.
    random.script = {drawing(3, TopicCount), drawing(9, TopicCount), drawing(4, TopicCount), drawing(8, TopicCount)};
    QCOMPARE(drawTopicUnlike(random, 9, unusable), 8);

    // Every topic but the last one unusable: nothing is left to draw.
    unusable.set().reset(20);
    QCOMPARE(drawTopicUnlike(random, 20, unusable), std::nullopt);
    // With 20 the only usable topic, a last topic of 19 still leaves 20 to return.
    QCOMPARE(drawTopicUnlike(random, 19, unusable), 20);
}

void TestSoloRules::shortenedTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("part number") << "Adjetivos (1)" << "Adjetivos";
    QTest::newRow("part 5") << "Profesiones (5)" << "Profesiones";
    // Parts 1 and 5 lose their number but part 6 keeps it, so only some part numbers are dropped.
    QTest::newRow("part 6 is kept") << "Fruta (6)" << "Fruta (6)";
    QTest::newRow("number inside brackets") << "La casa (utensilios 2)" << "La casa (utensilios)";
    QTest::newRow("words inside brackets") << "Verbos (Hogar)" << "Verbos (Hogar)";
    QTest::newRow("numbers 10-18") << u"Números 10-18"_s << u"Números"_s;
    QTest::newRow("numbers 1-9") << u"Números 1-9"_s << u"Números"_s;
    QTest::newRow("nothing to drop") << "Ropa y..." << "Ropa y...";
    QTest::newRow("joined title") << u"El cuarto de los niños"_s << u"El cuarto de los niños"_s;
    // A title that is nothing but a part number shortens to an empty string.
    QTest::newRow("only a number") << "(2)" << "";
}

void TestSoloRules::shortenedTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    QCOMPARE(shortenTopicTitle(title), shown);
}

QTEST_GUILESS_MAIN(TestSoloRules)
#include "test_solo_rules.moc"
