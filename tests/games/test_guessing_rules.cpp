// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Juego de adivinanzas" as tables: the order of the pictures,
// the article a turn begins with, the computer's choice of answer and what a
// key types into the answer.
#include "games/guessing/GuessingRules.h"
#include "support/Doubles.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The nine words cover the cases the computer's choice depends on: "los ojos" and "agua" get no
// prefilled article, and the others do.
const std::array<QString, PictureCount> TableWords = {
    "el perro", "la casa", "el gato", "los ojos", "la mesa", "el sol", "un libro", "una silla", "agua",
};

}  // namespace

class TestGuessingRules : public QObject {
    Q_OBJECT
private slots:
    void picturesCycleSkippingGuessedOnes_data();
    void picturesCycleSkippingGuessedOnes();
    void articleBeginsTheAnswer_data();
    void articleBeginsTheAnswer();
    void computerChoosesItsAnswer_data();
    void computerChoosesItsAnswer();
    void typing_data();
    void typing();
};

void TestGuessingRules::picturesCycleSkippingGuessedOnes_data()
{
    QTest::addColumn<QList<int>>("guessedWords");
    QTest::addColumn<int>("currentCard");
    QTest::addColumn<int>("next");
    // The order is 3 1 4 0 2 5 8 6 7.
    QTest::newRow("the first turn") << QList<int>{} << -1 << 0;
    // nextCard returns a position in the order, not a word. From position 0, positions 1 and 2
    // hold the guessed words 1 and 4, so position 3, holding word 0, comes next.
    QTest::newRow("guessed pictures are skipped") << QList<int>{1, 4} << 0 << 3;
    // From the last position the search goes back to position 0, whose word 3 is guessed, and
    // stops at position 1.
    QTest::newRow("the order wraps round") << QList<int>{3} << 8 << 1;
    // Only word 6, at position 7, is left, so the search goes all the way round and returns the
    // position it started from.
    QTest::newRow("the last picture comes back") << QList<int>{0, 1, 2, 3, 4, 5, 7, 8} << 7 << 7;
}

void TestGuessingRules::picturesCycleSkippingGuessedOnes()
{
    QFETCH(QList<int>, guessedWords);
    QFETCH(int, currentCard);
    QFETCH(int, next);
    const std::array<int, PictureCount> order = {3, 1, 4, 0, 2, 5, 8, 6, 7};
    WordFlags guessed{};
    for (int w : guessedWords)
        guessed[w] = true;
    QCOMPARE(nextCard(currentCard, order, guessed), next);
}

void TestGuessingRules::articleBeginsTheAnswer_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("article");
    // Only un, el, la, una, unos and unas are prefilled, each with its trailing blank. The match
    // is case-sensitive and needs the blank, so "El Salvador" and "elefante" get nothing, and an
    // empty word gives an empty article.
    QTest::newRow("un") << "un libro" << "un ";
    QTest::newRow("el") << "el perro" << "el ";
    QTest::newRow("la") << "la casa" << "la ";
    QTest::newRow("una") << "una silla" << "una ";
    QTest::newRow("unos") << "unos zapatos" << "unos ";
    QTest::newRow("unas") << "unas gafas" << "unas ";
    QTest::newRow("los is not given") << "los ojos" << "";
    QTest::newRow("las is not given") << "las uvas" << "";
    QTest::newRow("a word that begins like one") << "elefante" << "";
    QTest::newRow("capitals count") << "El Salvador" << "";
    QTest::newRow("no word") << "" << "";
}

void TestGuessingRules::articleBeginsTheAnswer()
{
    QFETCH(QString, word);
    QFETCH(QString, article);
    QCOMPARE(prefilledArticle(word), article);
}

void TestGuessingRules::computerChoosesItsAnswer_data()
{
    QTest::addColumn<int>("difficulty");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("previousWord");
    QTest::addColumn<QList<int>>("guessedWords");
    QTest::addColumn<int>("timesShown");  // of the picture now hidden
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("drawsLeft");

    // "el perro" is hidden; "el gato" is gone.
    const QList<int> gatoGone = {2};
    // Each value in draws is the word the scripted random yields next, and a word the rules reject
    // is drawn again. A beginner keeps word 2 although it is guessed.
    QTest::newRow("a beginner may answer a gone word") << 1 << 0 << -1 << gatoGone << 0 << QList<int>{2} << 2 << 0;
    // Intermediate and expert players reject the gone word 2 and take the next draw, word 5.
    QTest::newRow("intermediate never") << 2 << 0 << -1 << gatoGone << 0 << QList<int>{2, 5} << 5 << 0;
    QTest::newRow("expert never") << 3 << 0 << -1 << gatoGone << 1 << QList<int>{2, 5} << 5 << 0;
    // An expert whose hidden picture has been shown twice answers word 0 without drawing, so the
    // one scripted draw stays unused.
    QTest::newRow("an expert knows a picture revealed twice")
        << 3 << 0 << -1 << gatoGone << 2 << QList<int>{5} << 0 << 1;
    // Below expert level, even five showings do not help, and the draw decides.
    QTest::newRow("others do not") << 2 << 0 << -1 << gatoGone << 5 << QList<int>{5} << 5 << 0;
    // A previousWord of 5 makes the rules reject the draw of 5 and take the next draw, 0, which is
    // the right answer.
    QTest::newRow("never the picture just revealed") << 2 << 0 << 5 << gatoGone << 0 << QList<int>{5, 0} << 0 << 0;
    // With eight words guessed, word 5 is the last one left, so drawing it is allowed although it
    // was just revealed.
    QTest::newRow("unless it is the only one left")
        << 2 << 5 << 5 << QList<int>{0, 1, 2, 3, 4, 6, 7, 8} << 1 << QList<int>{5} << 5 << 0;
    // "la casa" is hidden: its answer begins with "la ".
    QTest::newRow("the answer fits the article") << 2 << 1 << -1 << QList<int>{} << 0 << QList<int>{0, 8, 4} << 4 << 0;
    // "los ojos" is hidden and its box starts empty: any word will do.
    QTest::newRow("without an article") << 2 << 3 << -1 << QList<int>{} << 0 << QList<int>{8} << 8 << 0;
}

void TestGuessingRules::computerChoosesItsAnswer()
{
    QFETCH(int, difficulty);
    QFETCH(int, word);
    QFETCH(int, previousWord);
    QFETCH(QList<int>, guessedWords);
    QFETCH(int, timesShown);
    QFETCH(QList<int>, draws);
    QFETCH(int, answer);
    QFETCH(int, drawsLeft);

    WordFlags guessed{};
    for (int w : guessedWords)
        guessed[w] = true;
    WordCounts shown{};
    shown[word] = timesShown;
    ScriptedRandom random;
    for (int g : draws)
        random.script.push_back(drawing(g, PictureCount));
    // The turn carries the hidden word, the word revealed before, how many words are guessed, the
    // article the box starts with and the level. A drawn word must begin with that article: for
    // "la casa", the draws "el perro" and "agua" are rejected and "la mesa" is taken, while an
    // empty article accepts any word.
    const ComputerTurn turn{word, previousWord, static_cast<int>(guessedWords.size()),
                            prefilledArticle(TableWords[word]), difficulty};
    QCOMPARE(chooseComputerAnswer(turn, TableWords, guessed, shown, random), answer);
    // drawsLeft counts the script values not drawn, so each row pins down how many draws the
    // choice made.
    QCOMPARE(static_cast<int>(random.script.size()), drawsLeft);
}

// What a key puts into the answer at the caret, under the word's character
// there: a key of the computer's keyboard ("s") or an on-screen key ("key s").
void TestGuessingRules::typing_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    // A key of the computer's keyboard takes the case of the word's letter under the caret,
    // whichever letter it is, so x under O gives X. At a blank, past the end of the word, or for a
    // digit, it goes in as typed.
    QTest::newRow("letter as typed") << "el sol" << 3 << "s" << "s";
    QTest::newRow("letter takes the capital") << "EL SOL" << 3 << "s" << "S";
    QTest::newRow("capital made small") << "el sol" << 3 << "S" << "s";
    QTest::newRow("accent takes the capital") << u"EL DÍA"_s << 4 << u"í"_s << u"Í"_s;
    QTest::newRow("capital accent made small") << u"el día"_s << 4 << u"Í"_s << u"í"_s;
    QTest::newRow("ñ takes the capital") << u"EL NIÑO"_s << 5 << u"ñ"_s << u"Ñ"_s;
    QTest::newRow("wrong letter, the word's case") << "EL SOL" << 3 << "x" << "X";
    QTest::newRow("at a blank, as typed") << "EL SOL" << 2 << "s" << "s";
    QTest::newRow("past the end, as typed") << "EL SOL" << 6 << "s" << "s";
    QTest::newRow("digit as typed") << "EL SOL" << 3 << "1" << "1";

    // An on-screen key also follows the word's case. Its accented letters take the capital under
    // any capital letter, even under the unaccented D at caret 3.
    QTest::newRow("key, small word") << "el sol" << 3 << "key s" << "s";
    QTest::newRow("key, capital word") << "EL SOL" << 3 << "key s" << "S";
    QTest::newRow("accent key under a capital") << u"EL DÍA"_s << 3 << u"key í"_s << u"Í"_s;
    QTest::newRow("accent key under an accented capital") << u"EL DÍA"_s << 4 << u"key í"_s << u"Í"_s;
    QTest::newRow("letter key under an accented capital") << u"ÁRBOL"_s << 0 << "key a" << "a";
    QTest::newRow("ñ key, small word") << u"la montaña"_s << 8 << u"key ñ"_s << u"ñ"_s;
    QTest::newRow("key past the end") << "EL SOL" << 6 << "key s" << "s";
}

void TestGuessingRules::typing()
{
    QFETCH(QString, word);
    QFETCH(int, caret);
    QFETCH(QString, key);
    // The word's character at the caret comes back as an optional, and both typing rules take it
    // as the character they follow.
    const std::optional<QChar> target = targetCharacter(word, caret);
    // A key written "key x" is pressed on screen and passes its last character as a code. Any
    // other key is typed on the keyboard and passes its first character.
    const QChar typed = key.startsWith("key ") ? onScreenAnswerCharacter(key.back().unicode(), target)
                                               : typedAnswerCharacter(key.front(), target);
    // QTEST reads the expected character from the "typed" column.
    QTEST(QString(typed), "typed");
}

QTEST_GUILESS_MAIN(TestGuessingRules)
#include "test_guessing_rules.moc"
