// SPDX-License-Identifier: GPL-3.0-or-later
// A thousand games of each game in one process, played from the menu on the
// virtual clock by scripted players, a new topic each game. Prints the
// resident memory after the first hundred games (when every topic has been
// played and every window exists) and after the last: a leak shows as growth
// between the two, which should stay within the noise of the allocator.
//
//   bench_soak [games per game = 1000]
#include "GameFixture.h"
#include "core/Games.h"
#include "core/Topics.h"
#include "games/frame/ClickLabel.h"
#include "games/memory/Memory.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <functional>
#include <malloc.h>

namespace {

// Resident memory in MiB, after handing freed memory back to the system so
// that the allocator's caches do not count.
double residentMiB()
{
    malloc_trim(0);
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

// Result cards and the winner card are answered with their button.
void pressEveryCard(TestApp& t)
{
    if (t.modal.allAnswered())
        t.modal.respond([](QDialog& dialog) {
            if (auto* card = qobject_cast<ResultCard*>(&dialog))
                QTest::mouseClick(card->Command1, Qt::LeftButton);
        });
}

// Runs the virtual clock until the game's winner card has been shown.
void playUntilWon(TestApp& t, const std::function<void()>& personMoves)
{
    for (int step = 0; step < 5000 && !t.modal.shown.contains("WinGame"); ++step) {
        pressEveryCard(t);
        if (t.state().InputReady)
            personMoves();
        else
            t.clock.advance(100);
    }
    if (!t.modal.shown.contains("WinGame"))
        qFatal("a game did not reach its end");
}

// "Juego de memoria" against the computer: the person turns the first two
// cards still face down.
void playMemory(TestApp& t)
{
    Memory& m = t.app.game<Memory>();
    QTest::mouseClick(m.frame.Command1, Qt::LeftButton);
    playUntilWon(t, [&m] {
        auto faceDown = [&m](int from) {
            return int(std::find(m.CardState.begin() + from, m.CardState.end(), FaceDown) - m.CardState.begin());
        };
        const int first = faceDown(0);
        QTest::mouseClick(m.PictureBox[first], Qt::LeftButton);
        QTest::mouseClick(m.PictureBox[faceDown(first + 1)], Qt::LeftButton);
    });
    pressEveryCard(t);
    t.clock.advance(2000);
    QTest::mouseClick(m.frame.Command8, Qt::LeftButton);  // "Menú"
}

struct SoakGame {
    Game game;
    std::function<void(TestApp&)> playOneGame;  // from the stopped game to the menu
};

// One row per game.
const SoakGame Games[] = {
    {Game::Memory, playMemory},
};

void soak(const SoakGame& game, int rounds)
{
    TestApp t(QCoreApplication::applicationDirPath());
    SharedState& s = t.state();
    t.app.Main();
    t.clock.advance(5000);
    double afterHundred = 0;
    for (int round = 1; round <= rounds; ++round) {
        s.TwoPlayers = false;
        s.PlayerAName = "Ana";
        s.PlayerBName = ComputerName;
        s.TopicTitle = TopicTitleOf(round % TopicCount);
        t.app.wordSets().LoadBuiltInSet();
        QTest::mouseClick(t.app.menu().SelectGame[numberOf(game.game) - 1], Qt::LeftButton);
        t.clock.advance(520);
        game.playOneGame(t);
        // The program's event loop would have delivered what the windows
        // posted (shows, hides, repaints); the virtual clock does not.
        QCoreApplication::processEvents();
        // What the test doubles remember is theirs, not the program's.
        t.player.played.clear();
        t.modal.shown.clear();
        t.modal.unexpected.clear();
        if (round == 100)
            afterHundred = residentMiB();
    }
    const double afterAll = residentMiB();
    std::printf("%-22s %8.1f MiB %8.1f MiB %+7.1f%%\n", qPrintable(gameInfo(game.game).title), afterHundred, afterAll,
                100 * (afterAll - afterHundred) / afterHundred);
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform's notes ("does not support raise()") would bury the table.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type >= QtCriticalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(100, atoi(argv[1])) : 1000;
    std::printf("%-22s %12s %12s %8s\n", "game", "after 100", QByteArray("after " + QByteArray::number(rounds)).constData(),
                "growth");
    for (const SoakGame& game : Games)
        soak(game, rounds);
}
