// SPDX-License-Identifier: GPL-3.0-or-later
// The answer and key boxes: typed, pasted and composed text all go to the
// window's typing rules, never straight into the box.
#include "support/TestApp.h"
#include "widgets/TypingBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace {

// A box whose rules write every character as a capital, and which notes
// what it was handed.
struct CapitalsBox {
    QStringList offered;
    TypingBox box{nullptr, [this](const QString& text) {
                      offered << text;
                      box.insert(text.toUpper());
                  }};
};

}  // namespace

class TestTypingBox : public QObject {
    Q_OBJECT
private slots:
    void everyTextGoesThroughTheRules_data();
    void everyTextGoesThroughTheRules();
    void composedTextGoesThroughTheRules();
};

void TestTypingBox::everyTextGoesThroughTheRules_data()
{
    QTest::addColumn<QKeyCombination>("pasteKeys");
    QTest::newRow("Ctrl+V") << QKeyCombination(Qt::ControlModifier, Qt::Key_V);
    QTest::newRow("Shift+Insert") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert);
}

void TestTypingBox::everyTextGoesThroughTheRules()
{
    QFETCH(QKeyCombination, pasteKeys);
    CapitalsBox capitals;
    QTest::keyClicks(&capitals.box, "ab");
    QCOMPARE(capitals.box.text(), "AB");
    QTest::keyClick(&capitals.box, Qt::Key_Backspace);  // keys that type nothing edit as usual
    QCOMPARE(capitals.box.text(), "A");
    QGuiApplication::clipboard()->setText(u"la canción"_qs);
    QTest::keyClick(&capitals.box, pasteKeys.key(), pasteKeys.keyboardModifiers());
    QCOMPARE(capitals.box.text(), u"ALA CANCIÓN"_qs);
    QCOMPARE(capitals.offered, (QStringList{"a", "b", u"la canción"_qs}));
}

void TestTypingBox::composedTextGoesThroughTheRules()
{
    CapitalsBox capitals;
    QInputMethodEvent composing(u"´"_qs, {});
    QCoreApplication::sendEvent(&capitals.box, &composing);
    QVERIFY(capitals.offered.isEmpty());
    QInputMethodEvent composed;
    composed.setCommitString(u"é"_qs);
    QCoreApplication::sendEvent(&capitals.box, &composed);
    QCOMPARE(capitals.offered, QStringList{u"é"_qs});
    QCOMPARE(capitals.box.text(), u"É"_qs);
}

QTEST_MAIN(TestTypingBox)
#include "test_typing_box.moc"
