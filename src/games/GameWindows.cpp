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

// The one place where a game's window is registered.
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
    return maker == Makers.end() ? Created{} : maker->second(app);
}
