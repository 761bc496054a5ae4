// SPDX-License-Identifier: GPL-3.0-or-later
// The game table is the one place a game is registered: every row must give
// its game a window, a layout for that window, a menu button, a help page of
// its own and an options offer.
#include "app/GameWindow.h"
#include "core/Games.h"
#include "core/OptionRules.h"
#include "games/GameWindows.h"
#include "help/HelpPages.h"
#include "menu/Menu.h"
#include "support/TestApp.h"

#include <QPushButton>
#include <QTest>
#include <set>

class TestGames : public QObject {
    Q_OBJECT
private slots:
    void everyGameIsComplete_data();
    void everyGameIsComplete();
    void helpPagesAreTheGamesOwn();
};

void TestGames::everyGameIsComplete_data()
{
    QTest::addColumn<Game>("game");
    for (const auto& [game, info] : games())
        QTest::newRow(qPrintable(info.title)) << game;
}

void TestGames::everyGameIsComplete()
{
    QFETCH(Game, game);
    const GameInfo& info = gameInfo(game);

    // Exactly one of the two frames, and its layout.
    QVERIFY((info.frame != nullptr) != (info.solo != nullptr));
    QCOMPARE(info.needsPlayers(), info.frame != nullptr);
    QVERIFY(!info.needsKeys || info.needsPlayers());

    // Its window, made by the window table, in the game's caption and colour.
    TestApp t;
    const auto [window, opened] = createGameWindow(game, t.app);
    QVERIFY(window && opened);
    QCOMPARE(&opened->window(), window.get());
    QCOMPARE(window->windowTitle(), info.title);
    QCOMPARE(window->palette().color(QPalette::Window), info.colour);

    // Its button on the menu.
    Menu& menu = t.app.menu();
    QPushButton* button = menu.SelectGame.at(game);
    QCOMPARE(button->text(), info.title);
    QCOMPARE(button->pos(), info.menu.place);

    // The computer plays, and levels are offered, only in games with players
    // and only when one person plays.
    QCOMPARE(optionsOfferFor(game, false).levelsOpen, info.needsPlayers());
    QVERIFY(!optionsOfferFor(game, true).levelsOpen);
}

void TestGames::helpPagesAreTheGamesOwn()
{
    std::set<int> pages{GeneralPage, SoundEffectsPage, CreatingFilesPage, AboutPage};
    for (const auto& row : games()) {
        const GameInfo& info = row.second;
        QVERIFY2(pages.insert(info.helpPage).second, qPrintable(info.title + " shares its help page"));
        QVERIFY2(helpPageLines(info.helpPage).value(0).contains(info.title), qPrintable(info.title));
    }
}

QTEST_MAIN(TestGames)
#include "test_games.moc"
