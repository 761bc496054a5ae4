// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameWindows.h"

#include "guessing/Guessing.h"
#include "hangman/Hangman.h"
#include "jigsaw/Jigsaw.h"
#include "memory/Memory.h"
#include "millionaire/Millionaire.h"
#include "noughts/Connections.h"
#include "snap/Snap.h"

#include <map>

namespace {

using Created = std::pair<std::unique_ptr<QWidget>, GameWindow*>;

// Every game window is a QWidget with an `Id` and the part the menu opens.
template <typename Window>
Created create(App& app)
{
    auto window = std::make_unique<Window>(app);
    GameWindow* opened = &window->gameWindow();
    return {std::move(window), opened};
}

// Each game's window: its row in the game table says everything else.
const std::map<Game, Created (*)(App&)> Makers{
    {Game::Snap, &create<Snap>},
    {Game::Memory, &create<Memory>},
    {Game::Connections, &create<Connections>},
    {Game::Guessing, &create<Guessing>},
    {Game::Millionaire, &create<Millionaire>},
    {Game::Hangman, &create<Hangman>},
    {Game::Jigsaw, &create<Jigsaw>},
};

}  // namespace

std::pair<std::unique_ptr<QWidget>, GameWindow*> createGameWindow(Game game, App& app)
{
    const auto maker = Makers.find(game);
    if (maker == Makers.end())
        qFatal("%s has no line in the table of game windows", qUtf8Printable(gameInfo(game).title));
    return maker->second(app);
}
