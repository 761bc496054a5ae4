// SPDX-License-Identifier: GPL-3.0-or-later
// The word-file reader and the character rules.
#include "core/Topics.h"
#include "core/WordText.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each slot is a Qt Test case, and a slot named with _data fills the table of rows that its
// partner slot runs once per row. The tables check readFields, the display and capital forms of a
// word, decodeWordFile and the topic titles.
class TestWordText : public QObject {
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void conversion_data();
    void conversion();
    void bothEncodingsGiveTheSameWords();
    void topicTitles();
};

void TestWordText::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // Line breaks of every kind, and commas, end a field. Blanks and tabs next to an unquoted
    // field are dropped, while a quoted field keeps its commas and blanks as written.
    QTest::newRow("one per line, CRLF") << "uno\r\ndos\r\ntres\r\n" << QStringList{"uno", "dos", "tres"};
    QTest::newRow("LF and CR") << "uno\ndos\rtres" << QStringList{"uno", "dos", "tres"};
    QTest::newRow("commas on one line") << "uno,dos, tres" << QStringList{"uno", "dos", "tres"};
    QTest::newRow("blanks and tabs before") << "  \tel gato,\t la casa" << QStringList{"el gato", "la casa"};
    QTest::newRow("blanks after unquoted") << "el gato  ,la casa " << QStringList{"el gato", "la casa"};
    QTest::newRow("quoted comma") << "\"sí, señor\",otro" << QStringList{"sí, señor", "otro"};
    QTest::newRow("quoted keeps blanks") << "\" a \"\nb" << QStringList{" a ", "b"};
    // A comma just before a line break adds no empty field. Two commas next to each other do give
    // one, as the next row shows, but empty lines give none.
    QTest::newRow("comma then line break") << "uno,\ndos" << QStringList{"uno", "dos"};
    QTest::newRow("empty between commas") << "uno,,dos" << QStringList{"uno", "", "dos"};
    QTest::newRow("empty lines hold nothing") << "uno\n\n\ndos\n\n" << QStringList{"uno", "dos"};
    // A quote that is never closed takes the rest of the text, commas included, as one field.
    QTest::newRow("unclosed quote runs to the end") << "\"uno, dos" << QStringList{"uno, dos"};
}

void TestWordText::fields()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(readFields(text), expected);
}

void TestWordText::conversion_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("capitals");
    QTest::newRow("apostrophe") << u"o’neill"_s << "o'neill" << "O'NEILL";
    QTest::newRow("accents and ñ") << u"ñandú"_s << u"ñandú"_s << u"ÑANDÚ"_s;
    QTest::newRow("marks unchanged") << u"¿qué? ¡sí!"_s << u"¿qué? ¡sí!"_s << u"¿QUÉ? ¡SÍ!"_s;
    QTest::newRow("ü") << u"pingüino"_s << u"pingüino"_s << u"PINGÜINO"_s;
    QTest::newRow("ß stays, ÿ becomes ß") << u"ßÿ"_s << u"ßÿ"_s << u"ßß"_s;
    QTest::newRow("capitals stay") << "La Casa" << "La Casa" << "LA CASA";
}

void TestWordText::conversion()
{
    QFETCH(QString, word);
    QFETCH(QString, shown);
    QFETCH(QString, capitals);
    QCOMPARE(displayedWord(word), shown);
    // capitalWord is given the displayed form, so the apostrophe is already straight when the word
    // is raised to capitals.
    QCOMPARE(capitalWord(displayedWord(word)), capitals);
}

void TestWordText::bothEncodingsGiveTheSameWords()
{
    const QString words = u"el ñandú,la canción,o’neill,€"_s;
    // The string literal is split after each hex escape, so the letters that follow are not read
    // as more hex digits.
    const QByteArray windows1252 = "el \xF1" "and\xFA,la canci\xF3" "n,o\x92neill,\x80";
    // The same words, as Windows-1252 bytes, as plain UTF-8 and as UTF-8 with three extra leading
    // bytes, must all decode to the same text.
    QCOMPARE(decodeWordFile(windows1252), words);
    QCOMPARE(decodeWordFile(words.toUtf8()), words);
    QCOMPARE(decodeWordFile("\xEF\xBB\xBF" + words.toUtf8()), words);
}

void TestWordText::topicTitles()
{
    // Topics are numbered from 0. These checks are spread over the list and include a title with
    // ñ, which is compared against a UTF-16 literal.
    QCOMPARE(TopicTitleOf(0), "Adjetivos (1)");
    QCOMPARE(TopicTitleOf(18), u"El cuarto de los niños"_s);
    QCOMPARE(TopicTitleOf(38), "Medios de transporte");
    QCOMPARE(TopicTitleOf(77), "Paisajes");
    QCOMPARE(QString::fromUtf16(TopicLabels[OtherFilesLabel].caption), "Otros");
}

QTEST_GUILESS_MAIN(TestWordText)
#include "test_word_text.moc"
