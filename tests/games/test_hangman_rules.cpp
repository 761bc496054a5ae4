// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of "Juego del ahorcado" that need no game: what is hidden of a
// word, what a letter reveals and when the game is lost.
#include "games/hangman/HangmanRules.h"

#include <QTest>

// Tests HangmanWord on its own, with no window; each slot builds a fresh HangmanWord, so no state
// passes between them.
class TestHangmanRules : public QObject {
    Q_OBJECT
private slots:
    void hiddenFromTheStart_data();
    void hiddenFromTheStart();
    void reveal_data();
    void reveal();
    void eighthWrongLetterLoses();
    void eachLetterIsPlayedOnce();
};

void TestHangmanRules::hiddenFromTheStart_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("revealed");
    QTest::addColumn<QString>("shown");
    // Each character of the revealed word is followed by a space in the shown text, a blank
    // included, so "el sol" gives "- -" then three spaces between the words.
    QTest::newRow("a space is a wider gap") << "el sol" << "-- ---" << "- -   - - - ";
    QTest::newRow("ñ and accents stay") << "la araña" << "-- ---ñ-" << "- -   - - - ñ - ";
    QTest::newRow("ü") << "el pingüino" << "-- ----ü---" << "- -   - - - - ü - - - ";
    QTest::newRow("accented capital") << "EL ÁRBOL" << "-- Á----" << "- -   Á - - - - ";
    // The apostrophe stays visible, while the hyphen comes out as '-' like a hidden letter; with
    // no blank there is no triple space.
    QTest::newRow("apostrophe and hyphen") << "rock'n-roll" << "----'------" << "- - - - ' - - - - - - ";
    QTest::newRow("capital letters too") << "La Paz" << "-- ---" << "- -   - - - ";
    // The emoji is one character made of two UTF-16 units; it stays whole and, like any character,
    // gets a trailing space.
    QTest::newRow("a character beyond the BMP stays whole") << u"el sol 🌞"_qs << u"-- --- 🌞"_qs << u"- -   - - -   🌞 "_qs;
}

void TestHangmanRules::hiddenFromTheStart()
{
    QFETCH(QString, word);
    QFETCH(QString, revealed);
    QFETCH(QString, shown);
    HangmanWord game;
    // Set before begin() to check that begin() resets the count to 0.
    game.WrongGuesses = 5;
    game.begin(word);
    QCOMPARE(game.SecretWord, word);
    QCOMPARE(game.RevealedWord, revealed);
    QCOMPARE(ShownText(game.RevealedWord), shown);
    QCOMPARE(game.WrongGuesses, 0);
    QVERIFY(!game.guessed());
}

void TestHangmanRules::reveal_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<char>("letter");
    QTest::addColumn<QString>("revealed");
    QTest::addColumn<int>("wrongGuesses");
    QTest::newRow("every place") << "la banana" << 'A' << "-a -a-a-a" << 0;
    // An uppercase letter reveals both cases; the capital stays a capital.
    QTest::newRow("both cases") << "La sal" << 'L' << "L- --l" << 0;
    QTest::newRow("N is not ñ") << "el niño" << 'N' << "-- n-ñ-" << 0;
    // 'A' does not match 'á', so it counts as wrong even though 'á' is shown from the start.
    QTest::newRow("A is not á") << "el árbol" << 'A' << "-- á----" << 1;
    QTest::newRow("capitals") << "EL ÁRBOL" << 'R' << "-- ÁR---" << 0;
    QTest::newRow("missing letter") << "el sol" << 'Z' << "-- ---" << 1;
}

void TestHangmanRules::reveal()
{
    QFETCH(QString, word);
    QFETCH(char, letter);
    QFETCH(QString, revealed);
    QFETCH(int, wrongGuesses);
    HangmanWord game;
    game.begin(word);
    // reveal() is expected to return true exactly when the letter was found, that is, when the
    // wrong count stayed at 0.
    QCOMPARE(game.reveal(letter), wrongGuesses == 0);
    QCOMPARE(game.RevealedWord, revealed);
    QCOMPARE(game.WrongGuesses, wrongGuesses);
}

void TestHangmanRules::eighthWrongLetterLoses()
{
    HangmanWord game;
    game.begin("el sol");
    // None of these seven letters is in "el sol", so seven wrong letters are not yet a loss.
    for (char letter : QByteArray("ABCDFGH")) {
        game.reveal(letter);
        QVERIFY(!game.lost());
    }
    QCOMPARE(game.WrongGuesses, 7);
    for (char letter : QByteArray("ELOS"))
        QVERIFY(game.reveal(letter));
    QVERIFY(game.guessed());
    // begin() on the same object starts over; the eighth wrong letter, 'I', loses.
    game.begin("el sol");
    for (char letter : QByteArray("ABCDFGHI"))
        game.reveal(letter);
    QVERIFY(game.lost());
    QVERIFY(!game.guessed());
    // revealAll() makes the word guessed even after a loss.
    game.revealAll();
    QVERIFY(game.guessed());
}

void TestHangmanRules::eachLetterIsPlayedOnce()
{
    HangmanWord game;
    game.begin("el sol");
    QVERIFY(!game.used('L') && !game.used('Z'));
    QVERIFY(game.reveal('L'));
    QVERIFY(!game.reveal('Z'));
    QVERIFY(game.used('L') && game.used('Z') && !game.used('S'));
    // Played again, a letter changes nothing: no second wrong letter.
    QVERIFY(!game.reveal('L'));
    QVERIFY(!game.reveal('Z'));
    QCOMPARE(game.RevealedWord, "-l --l");
    QCOMPARE(game.WrongGuesses, 1);
    // A new word frees every letter.
    game.begin("el sol");
    QVERIFY(!game.used('L') && !game.used('Z'));
}

QTEST_GUILESS_MAIN(TestHangmanRules)
#include "test_hangman_rules.moc"
