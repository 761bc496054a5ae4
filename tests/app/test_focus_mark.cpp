// SPDX-License-Identifier: GPL-3.0-or-later
// The control that has the keyboard's focus wears a thick black outline,
// edged in white, in every window: a class at a projector sees where Space
// and Enter act. The outline follows Tab, leaves with the focus and never
// stands round a bare panel.
#include "app/GameWindow.h"
#include "dialogs/GetNames.h"
#include "dialogs/Options.h"
#include "menu/Menu.h"
#include "support/TestApp.h"

#include <QPushButton>
#include <algorithm>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QWidget* shownActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window) ? &window : nullptr;
}

// The outline's colour a few pixels out from the middle of the control's
// left edge: black in the outline's middle, white at its edges.
QRgb outlineAt(const QWidget& control, int out)
{
    const QPoint at = control.geometry().topLeft() + QPoint(-out, control.height() / 2);
    return control.parentWidget()->grab().toImage().pixel(at);
}

}  // namespace

class TestFocusMark : public QObject {
    Q_OBJECT
private slots:
    void everyControlReachedByTabIsMarked_data();
    void everyControlReachedByTabIsMarked();
    void markGoesWithTheFocus();
    void markAtAnEdgeIsDrawnInside();
};

void TestFocusMark::everyControlReachedByTabIsMarked_data()
{
    QTest::addColumn<int>("window");
    QTest::newRow("menu") << 0;
    QTest::newRow("player set-up") << 1;
    QTest::newRow("options") << 2;
    QTest::newRow("a game") << 3;
}

void TestFocusMark::everyControlReachedByTabIsMarked()
{
    QFETCH(int, window);
    TestApp t;
    QWidget* const windows[] = {&t.app.menu(), &t.app.getNames(), &t.app.options(),
                                &t.app.gameWindow(Game::Hangman).window()};
    QWidget* shown = shownActive(*windows[window]);
    QVERIFY(shown);
    QSet<QWidget*> marked;
    for (int tab = 0; tab < 40; ++tab) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shown, Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (focused->metaObject() == &QWidget::staticMetaObject)
            continue;  // a game's play area between moves
        const QWidget* outline = t.app.focusMark().outline();
        QVERIFY2(outline, qPrintable(focused->objectName() + focused->metaObject()->className()));
        QCOMPARE(outline->parentWidget(), focused->parentWidget());
        const QRect around = focused->geometry().adjusted(-FocusMark::Reach, -FocusMark::Reach,
                                                          FocusMark::Reach, FocusMark::Reach);
        QCOMPARE(outline->geometry(), around.intersected(focused->parentWidget()->rect()));
        marked << focused;
    }
    QVERIFY(marked.size() >= 2);
    // The outline as drawn, round a control with room for it all round.
    const auto roomy = std::find_if(marked.begin(), marked.end(), [](const QWidget* w) {
        const QRect outline = w->geometry().adjusted(-FocusMark::Reach, -FocusMark::Reach, FocusMark::Reach,
                                                     FocusMark::Reach);
        return w->parentWidget()->rect().contains(outline);
    });
    QVERIFY(roomy != marked.end());
    (*roomy)->setFocus();
    QCOMPARE(outlineAt(**roomy, 3), qRgb(0, 0, 0));
    QCOMPARE(outlineAt(**roomy, FocusMark::Reach), qRgb(255, 255, 255));
}

void TestFocusMark::markGoesWithTheFocus()
{
    TestApp t;
    Menu& menu = t.app.menu();
    QVERIFY(shownActive(menu));
    auto* button = menu.findChild<QPushButton*>();
    QVERIFY(button);
    button->setFocus();
    QVERIFY(t.app.focusMark().outline());

    button->hide();  // the focus moves on, or nowhere
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->metaObject() == &QWidget::staticMetaObject)
        QVERIFY(!t.app.focusMark().outline());
    else
        QCOMPARE(t.app.focusMark().outline()->parentWidget(), focused->parentWidget());

    QWidget& game = t.app.gameWindow(Game::Hangman).window();
    QVERIFY(shownActive(game));
    QWidget* playArea = game.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).value(0);
    QVERIFY(playArea);
    playArea->setFocus();
    QCOMPARE(QApplication::focusWidget(), playArea);
    QVERIFY(!t.app.focusMark().outline());
}

void TestFocusMark::markAtAnEdgeIsDrawnInside()
{
    TestApp t;
    QWidget window;
    window.resize(200, 100);
    auto* corner = new QPushButton(u"OK"_s, &window);
    corner->setGeometry(0, 0, 80, 30);
    (new QPushButton(u"Cancel"_s, &window))->setGeometry(100, 50, 80, 30);
    QVERIFY(shownActive(window));
    corner->setFocus();
    const QWidget* outline = t.app.focusMark().outline();
    QVERIFY(outline);
    QVERIFY(window.rect().contains(outline->geometry()));
    // The black line lies over the button's own top edge, where it is seen.
    QCOMPARE(window.grab().toImage().pixel(corner->width() / 2, 2), qRgb(0, 0, 0));
}

QTEST_MAIN(TestFocusMark)
#include "test_focus_mark.moc"
