// SPDX-License-Identifier: GPL-3.0-or-later
// A thousand games of each game in one process, played from the menu on the
// virtual clock by scripted players, a new topic each game. Prints the
// resident memory after the first hundred games (when every topic has been
// played and every window exists) and after the last: a leak shows as growth
// between the two, which should stay within the noise of the allocator.
//
//   bench_soak [games per game = 1000] [the one game's number, 1-7]
#include "GameFixture.h"
#include "PersonMoves.h"
#include "core/Games.h"
#include "core/Players.h"
#include "core/Topics.h"
#include "games/frame/ClickLabel.h"
#include "games/hangman/Hangman.h"
#include "games/millionaire/Millionaire.h"
#include "games/noughts/NoughtsRules.h"
#include "games/snap/Snap.h"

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

// One whole game of window G, from its "Comenzar" to the "Menú" after the
// last result card, when the window is stopped again. The person makes a move
// whenever `personMoves` finds one (it returns false when there is nothing to
// do yet), and otherwise waits a tenth of a second.
template <class G>
void playWholeGame(TestApp& t, const std::function<bool(G&, const SharedState&)>& personMoves)
{
    G& g = t.app.game<G>();
    QTest::mouseClick(g.frame.Command1, Qt::LeftButton);
    const auto ended = [&] { return t.modal.shown.contains("WinGame") && g.frame.Command1->isVisible(); };
    for (int step = 0; step < 20000 && !ended(); ++step) {
        pressEveryCard(t);
        if (!personMoves(g, t.state()))
            t.clock.advance(100);
    }
    if (!ended())
        qFatal("a game did not reach its end; dialogs shown: %s", qPrintable(t.modal.shown.join(", ")));
    pressEveryCard(t);
    t.clock.advance(2000);
    QTest::mouseClick(g.frame.Command8, Qt::LeftButton);  // "Menú"
}

// "¡Burro!": Ana presses her key as soon as both sides show the same word,
// before the computer's reaction time is up.
bool snapMove(Snap& g, const SharedState&)
{
    if (!g.SnapOpen || g.SideAPicture != g.SideBPicture || g.WordBox[1]->text().isEmpty())
        return false;
    QTest::keyClick(g.focusWidget() ? g.focusWidget() : &g, 'a');  // where the keyboard's keys go
    return true;
}

bool memoryMove(Memory& m, const SharedState& s)
{
    if (!s.InputReady)
        return false;
    turnFirstTwoFaceDown(m);
    return true;
}

// "Tres en raya": Ana claims the first free square.
bool noughtsMove(Connections& c, const SharedState& s)
{
    if (!s.InputReady)
        return false;
    clickWordOf(c, s, placeOf(c.Board, Empty));
    return true;
}

// "Juego de adivinanzas": Ana always knows the hidden word, then goes on to
// the next turn.
bool guessingMove(Guessing& g, const SharedState& s)
{
    if (g.Command10->isVisible()) {
        QTest::mouseClick(g.Command10, Qt::LeftButton);
        return true;
    }
    // "OK" waits for a person only in a person's turn.
    if (!g.Command12->isVisible() || !g.Command12->isEnabled())
        return false;
    answerHiddenPicture(g, s, true);
    return true;
}

// "Millonario": the right box each time, then "Siguiente", up to the top prize.
bool millionaireMove(Millionaire& m, const SharedState& s)
{
    if (m.Command9->isVisible()) {
        QTest::mouseClick(m.Command9, Qt::LeftButton);
        return true;
    }
    if (!s.InputReady)
        return false;
    QTest::mouseClick(m.AnswerBox[m.question.RightBox], Qt::LeftButton);
    return true;
}

// "Juego del ahorcado": the letters the class has not tried yet, the most
// common in Spanish first, so that some games are won and some lost.
bool hangmanMove(Hangman& h, const SharedState& s)
{
    if (!s.InputReady)
        return false;
    for (char letter : QByteArray("EAOSRNIDLCTUMPBGVYQHFZJXKW")) {
        if (h.Letter(letter)->isEnabled()) {
            QTest::mouseClick(h.Letter(letter), Qt::LeftButton);
            return true;
        }
    }
    return false;
}

// "Rompecabezas": the picture guessed as soon as the blind is up.
bool jigsawMove(Jigsaw& j, const SharedState& s)
{
    if (!s.InputReady)
        return false;
    finishAnswer(j);
    return true;
}

struct SoakGame {
    Game game;
    std::function<void(TestApp&)> playOneGame;  // from the stopped game to the menu
};

// One row per game.
const SoakGame Games[] = {
    {Game::Snap, [](TestApp& t) { playWholeGame<Snap>(t, snapMove); }},
    {Game::Memory, [](TestApp& t) { playWholeGame<Memory>(t, memoryMove); }},
    {Game::Connections, [](TestApp& t) { playWholeGame<Connections>(t, noughtsMove); }},
    {Game::Guessing, [](TestApp& t) { playWholeGame<Guessing>(t, guessingMove); }},
    {Game::Millionaire, [](TestApp& t) { playWholeGame<Millionaire>(t, millionaireMove); }},
    {Game::Hangman, [](TestApp& t) { playWholeGame<Hangman>(t, hangmanMove); }},
    {Game::Jigsaw, [](TestApp& t) { playWholeGame<Jigsaw>(t, jigsawMove); }},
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
        s.PlayerAKey = 'A';
        s.PlayerBKey = '?';
        s.TopicTitle = TopicTitleOf(round % TopicCount);
        t.app.wordSets().LoadBuiltInSet();
        QTest::mouseClick(t.app.menu().SelectGame.at(game.game), Qt::LeftButton);
        t.clock.advance(1000);  // the window's opening runs 520 to 550 ms after the click
        game.playOneGame(t);
        // The program's event loop would have delivered what the windows
        // posted (shows, hides, repaints); the virtual clock does not.
        QCoreApplication::processEvents();
        // What the test doubles remember is theirs, not the program's.
        t.player.played.clear();
        t.modal.shown.clear();
        t.modal.over.clear();
        t.modal.unexpected.clear();
        if (round == 100)
            afterHundred = residentMiB();
    }
    const double afterAll = residentMiB();
    // Padded as characters, not bytes: "¡Burro!" starts with two bytes.
    std::printf("%s %8.1f MiB %8.1f MiB %+7.1f%%\n", qPrintable(gameInfo(game.game).title.leftJustified(22)),
                afterHundred, afterAll,
                100 * (afterAll - afterHundred) / afterHundred);
    std::fflush(stdout);  // each row as soon as its game is done: the whole run takes minutes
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
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();  // a title, to look into one game's growth
    for (const SoakGame& game : Games)
        if (only.isEmpty() || gameInfo(game.game).title == only)
            soak(game, rounds);
}
