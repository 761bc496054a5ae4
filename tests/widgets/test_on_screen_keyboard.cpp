// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keyboard that the player set-up and the typing games share:
// where its keys sit, what they show, what they report, and that typing on
// it leaves the box being typed in with its focus and cursor.
#include "widgets/OnScreenKeyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Each private slot runs as one test, in declaration order, under the application that QTEST_MAIN
// creates.
class TestOnScreenKeyboard : public QObject {
    Q_OBJECT
private slots:
    void lettersLieInTwoRowsOfThirteen();
    void captionsFollowTheLetterCase_data();
    void captionsFollowTheLetterCase();
    void commandKeysKeepTheirCaptions();
    void aClickReportsTheKeysCode();
    void theBoxKeepsItsFocusAndCursor();
};

void TestOnScreenKeyboard::lettersLieInTwoRowsOfThirteen()
{
    // Each letter key is 39 by 35, so 'm', the thirteenth letter, sits at x = 12 × 39 = 468, and
    // 'n' starts the second row at y = 35.
    OnScreenKeyboard keyboard(letterRows('a'), QColor(0xFF, 0xE0, 0xC0), nullptr);
    const struct {
        int code;
        QPoint place;
    } places[] = {{'a', {0, 0}}, {'m', {468, 0}}, {'n', {0, 35}}, {'z', {468, 35}}};
    for (const auto& [code, place] : places)
        QCOMPARE(keyboard.key(code)->geometry(), QRect(place, QSize(39, 35)));
    // The rows were built from small-letter codes, so looking up a capital code finds no key.
    QVERIFY(!keyboard.key('A'));

    // Keys in this row sit 117 apart, so á, ñ and ü land at x = 0, 117 and 234.
    OnScreenKeyboard accents(accentRow(), Qt::white, nullptr);
    QCOMPARE(accents.key(u'á')->pos(), QPoint(0, 0));
    QCOMPARE(accents.key(u'ñ')->pos(), QPoint(117, 0));
    QCOMPARE(accents.key(u'ü')->pos(), QPoint(234, 0));
    QVERIFY(!accents.key(u'à'));
}

void TestOnScreenKeyboard::captionsFollowTheLetterCase_data()
{
    QTest::addColumn<QList<KeyboardKey>>("keys");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("small");
    QTest::addColumn<QString>("capital");
    // The same captions are expected whichever case the codes use, so captions depend only on
    // setCapitals, not on the codes.
    QTest::newRow("small-letter codes") << letterRows('a') << int('q') << "q" << "Q";
    QTest::newRow("capital-letter codes") << letterRows('A') << int('Q') << "q" << "Q";
    QTest::newRow("accent") << accentRow() << int(u'á') << u"á"_s << u"Á"_s;
    QTest::newRow("eñe") << accentRow() << int(u'ñ') << u"ñ"_s << u"Ñ"_s;
}

void TestOnScreenKeyboard::captionsFollowTheLetterCase()
{
    QFETCH(QList<KeyboardKey>, keys);
    QFETCH(int, code);
    QFETCH(QString, small);
    QFETCH(QString, capital);
    OnScreenKeyboard keyboard(keys, Qt::white, nullptr);
    QCOMPARE(keyboard.key(code)->text(), small);
    keyboard.setCapitals(true);
    QCOMPARE(keyboard.key(code)->text(), capital);
    keyboard.setCapitals(false);
    QCOMPARE(keyboard.key(code)->text(), small);
}

void TestOnScreenKeyboard::commandKeysKeepTheirCaptions()
{
    // Key 0 gets its own caption, tooltip, font and 47 by 70 size, while the hyphen key uses the
    // defaults for the remaining fields.
    OnScreenKeyboard keyboard({{0, 0, 0, u"↵"_s, "Enter", comicFont(12), 47, 70}, {'-', 40, 0, "-", "hyphen"}},
                              Qt::white, nullptr);
    // Turning capitals on must leave non-letter captions unchanged.
    keyboard.setCapitals(true);
    QCOMPARE(keyboard.key(0)->text(), u"↵"_s);
    QCOMPARE(keyboard.key(0)->toolTip(), "Enter");
    QCOMPARE(keyboard.key(0)->size(), QSize(47, 70));
    QCOMPARE(keyboard.key('-')->text(), "-");
}

void TestOnScreenKeyboard::aClickReportsTheKeysCode()
{
    OnScreenKeyboard keyboard(letterRows('A'), Qt::white, nullptr);
    keyboard.show();
    QSignalSpy reported(&keyboard, &OnScreenKeyboard::keyClicked);
    // Showing small captions does not change what is reported, which is still the capital code
    // 'G'.
    keyboard.setCapitals(false);
    QTest::mouseClick(keyboard.key('G'), Qt::LeftButton);
    // A disabled key ignores the click, so only one report arrives.
    keyboard.key('H')->setEnabled(false);
    QTest::mouseClick(keyboard.key('H'), Qt::LeftButton);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.at(0).at(0).toInt(), int('G'));
}

void TestOnScreenKeyboard::theBoxKeepsItsFocusAndCursor()
{
    QWidget window;
    auto* box = new QLineEdit("hola", &window);
    auto* keyboard = new OnScreenKeyboard(letterRows('a'), Qt::white, &window);
    keyboard->move(0, 40);
    // 515 by 80 is wide enough for thirteen 39-wide keys (507) and tall enough for two 35-high
    // rows.
    keyboard->resize(515, 80);
    window.show();
    // The window is activated so that the box's focus is real; otherwise hasFocus would be false
    // whether or not the click stole it.
    QApplication::setActiveWindow(&window);
    box->setFocus();
    box->setCursorPosition(2);
    // The cursor sits between "ho" and "la", and clicking 'x' must not move it there or take focus
    // away.
    QTest::mouseClick(keyboard->key('x'), Qt::LeftButton);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->cursorPosition(), 2);
}

QTEST_MAIN(TestOnScreenKeyboard)
#include "test_on_screen_keyboard.moc"
