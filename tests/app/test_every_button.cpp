// SPDX-License-Identifier: GPL-3.0-or-later
// Every button of every window answers Enter and Return as it answers Space
// while it has the focus: a class that types an answer and presses Enter
// presses Enter again to go on.
#include "app/GameWindow.h"
#include "dialogs/GetNames.h"
#include "dialogs/MemMatch.h"
#include "dialogs/Note.h"
#include "dialogs/Options.h"
#include "dialogs/WinGame.h"
#include "dialogs/WinPoints.h"
#include "help/Help.h"
#include "menu/Menu.h"
#include "support/TestApp.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestEveryButton : public QObject {
    Q_OBJECT
private slots:
    void enterPressesEveryButton();
};

void TestEveryButton::enterPressesEveryButton()
{
    TestApp t;
    QList<QWidget*> windows{&t.app.menu(), &t.app.getNames(), &t.app.options(), &t.app.note(),
                            &t.app.winGame(), &t.app.winPoints(), &t.app.memMatch(), &t.app.help()};
    // (The topic chooser is left out: there Enter chooses the selected topic
    // wherever the focus is, as its "OK" would.)
    for (const auto& [game, info] : games())
        windows << &t.app.gameWindow(game).window();
    int buttons = 0;
    for (QWidget* window : std::as_const(windows)) {
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            // Only the key is under test: what the button does is cut off.
            QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
            button->setEnabled(true);
            QSignalSpy clicked(button, &QPushButton::clicked);
            QTest::keyClick(button, Qt::Key_Return);
            QTest::keyClick(button, Qt::Key_Enter);
            if (clicked.count() != 2)
                QFAIL(qPrintable(QString("\"%1\" on %2 answered Enter and Return %3 times")
                                     .arg(button->text(), window->metaObject()->className())
                                     .arg(clicked.count())));
            ++buttons;
        }
    }
    QVERIFY(buttons > 100);  // the bars, the cards, the dialogs and the on-screen keys
}

QTEST_MAIN(TestEveryButton)
#include "test_every_button.moc"
