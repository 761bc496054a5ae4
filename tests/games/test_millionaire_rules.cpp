// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Millonario" that need no window: the money ladder, the
// questions and the result of a quiz.
#include "games/millionaire/MillionaireRules.h"
#include "support/Doubles.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestMillionaireRules : public QObject {
    Q_OBJECT
private slots:
    void result_data();
    void result();
    void winningsOffTheLadder();
    void ladderCaptions_data();
    void ladderCaptions();
    void questionWordsAreDistinct();
    void rightWordInEveryBoxAlike();
};

void TestMillionaireRules::result_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("winnings");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("praise");
    QTest::addColumn<QString>("praiseTip");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("resultTip");
    // The rows cover both ends of the ladder and each step where the praise changes. There is no
    // praise up to 7 right answers, "No está malo" from 8 to 10 and "Muy bien" from 11 to 14. Only
    // 15 brings "Bravo" and "success.wav".
    QTest::newRow("0") << 0 << "0" << "uhu.wav" << "" << "" << u"¡ No has ganado nada !"_s
                       << " You didn't win anything. ";
    QTest::newRow("1") << 1 << "100" << "uhu.wav" << "" << "" << "Has ganado 100 euros." << " You have won 100 euros. ";
    QTest::newRow("7") << 7 << "4 000" << "uhu.wav" << "" << "" << "Has ganado 4 000 euros."
                       << " You have won 4 000 euros. ";
    QTest::newRow("8") << 8 << "8 000" << "uhu.wav" << u"¡ No está malo !"_s << " Not bad! "
                       << "Has ganado 8 000 euros." << " You have won 8 000 euros. ";
    QTest::newRow("10") << 10 << "32 000" << "uhu.wav" << u"¡ No está malo !"_s << " Not bad! "
                        << "Has ganado 32 000 euros." << " You have won 32 000 euros. ";
    QTest::newRow("11") << 11 << "64 000" << "uhu.wav" << u"¡ Muy bien !"_s << " Very good! "
                        << "Has ganado 64 000 euros." << " You have won 64 000 euros. ";
    QTest::newRow("14") << 14 << "500 000" << "uhu.wav" << u"¡ Muy bien !"_s << " Very good! "
                        << "Has ganado 500 000 euros." << " You have won 500 000 euros. ";
    QTest::newRow("15") << 15 << u"1 millón"_s << "success.wav" << u"¡ Bravo !"_s << " Well done! "
                        << u"Has ganado 1 millón d'euros"_s << u" You have won 1 millón euros. "_s;
}

void TestMillionaireRules::result()
{
    QFETCH(int, right);
    QFETCH(QString, winnings);
    // FindWinnings returns an optional, so a value off the ladder would fail this comparison
    // rather than match an empty string.
    QCOMPARE(FindWinnings(right), winnings);
    const QuizResult end = quizResult(right);
    QTEST(end.sound, "sound");
    QTEST(end.praise, "praise");
    QTEST(end.praiseToolTip, "praiseTip");
    QTEST(end.result, "result");
    QTEST(end.resultToolTip, "resultTip");
}

void TestMillionaireRules::winningsOffTheLadder()
{
    // The neighbours of the range 0 to 15 on both sides give no winnings at all.
    QCOMPARE(FindWinnings(-1), std::nullopt);
    QCOMPARE(FindWinnings(16), std::nullopt);
}

void TestMillionaireRules::ladderCaptions_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("caption");
    // The caption shows level + 1, padded with two spaces when it is one digit so that it lines up
    // with two-digit numbers. After the spaces comes the euro amount, with thousands separated by
    // a space.
    QTest::newRow("Money(0)") << 0 << u"  1      €100"_s;
    QTest::newRow("Money(4)") << 4 << u"  5      €1 000"_s;
    QTest::newRow("Money(8)") << 8 << u"  9      €16 000"_s;
    QTest::newRow("Money(9)") << 9 << u"10      €32 000"_s;
    QTest::newRow("Money(11)") << 11 << u"12      €125 000"_s;
    QTest::newRow("Money(14)") << 14 << u"15      €1 millón"_s;
}

void TestMillionaireRules::ladderCaptions()
{
    QFETCH(int, level);
    QTEST(ladderCaption(level), "caption");
}

void TestMillionaireRules::questionWordsAreDistinct()
{
    ScriptedRandom random;
    // Words: 4, 4 again, 2, 4 again, 2 again, 8, 0. Boxes: 2, 2 again, 0, 3, 1.
    random.script = {0.5, 0.5, 0.3, 0.45, 0.25, 0.99, 0.0, 0.5, 0.6, 0.1, 0.9, 0.3};
    // The script repeats words twice and a box once. drawQuestion must redraw each repeat, which
    // gives four distinct words and four distinct boxes.
    const Question question = drawQuestion(random, 9);
    QCOMPARE(question.QuestionWords, (std::array<int, 4>{4, 2, 8, 0}));
    QCOMPARE(question.BoxOrder, (std::array<int, 4>{2, 0, 3, 1}));
    // The right box is the one whose BoxOrder entry is 0, here box 1. It therefore holds
    // QuestionWords[0], word 4, the first word drawn.
    QCOMPARE(question.RightBox, 1);
    QCOMPARE(question.wordInBox(question.RightBox), 4);
    QCOMPARE(question.wordInBox(0), 8);
    QVERIFY(random.script.empty());
}

void TestMillionaireRules::rightWordInEveryBoxAlike()
{
    // Seed 7 keeps the count the same on every run, so the bound of 110 either always passes or
    // always fails.
    SeededRandom random(7);
    std::array<int, AnswerBoxCount> rightIn{};
    constexpr int Questions = 4000;
    for (int q = 0; q < Questions; ++q)
        ++rightIn[drawQuestion(random, 9).RightBox];
    for (int k = 0; k < AnswerBoxCount; ++k)  // 1000 each, give or take four standard deviations
        QVERIFY2(std::abs(rightIn[k] - Questions / AnswerBoxCount) < 110, qPrintable(QString::number(rightIn[k])));
}

QTEST_GUILESS_MAIN(TestMillionaireRules)
#include "test_millionaire_rules.moc"
