// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader names every control a class reaches with Tab in every
// window: buttons by their captions or tips, cards and pictures by their word
// once shown, text boxes by their question.
#include "app/GameWindow.h"
#include "dialogs/GetNames.h"
#include "dialogs/GetWords.h"
#include "dialogs/MemMatch.h"
#include "dialogs/Note.h"
#include "dialogs/Options.h"
#include "dialogs/WinGame.h"
#include "dialogs/WinPoints.h"
#include "help/Help.h"
#include "menu/Menu.h"
#include "support/TestApp.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void everyControlReachedByTabHasAName();
};

void TestAccessibleNames::everyControlReachedByTabHasAName()
{
    TestApp t;
    QList<QWidget*> windows{&t.app.menu(),     &t.app.getWords(), &t.app.getNames(), &t.app.options(),
                            &t.app.note(),     &t.app.winGame(),  &t.app.winPoints(), &t.app.memMatch(),
                            &t.app.help()};
    for (const auto& [game, info] : games())
        windows << &t.app.gameWindow(game).window();
    QStringList unnamed;
    int controls = 0;
    for (QWidget* window : std::as_const(windows)) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) || control->isWindow() || !control->isVisibleTo(window))
                continue;
            // A card or a word that shows nothing yet has nothing to say.
            const auto* label = qobject_cast<QLabel*>(control);
            if (label && label->text().isEmpty() && label->pixmap().isNull())
                continue;
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(control);
            QVERIFY(reader);
            if (reader->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << QString("%1 %2 at %3,%4")
                               .arg(window->metaObject()->className(), control->metaObject()->className())
                               .arg(control->x())
                               .arg(control->y());
            ++controls;
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join('\n')));
    QVERIFY(controls > 60);  // the menu, the bars, the dialogs, the boxes and the board
}

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
