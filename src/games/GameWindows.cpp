// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameWindows.h"

#include "memory/Memory.h"
#include "noughts/Connections.h"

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
    {Game::Memory, &create<Memory>},
    {Game::Connections, &create<Connections>},
};

}  // namespace

std::pair<std::unique_ptr<QWidget>, GameWindow*> createGameWindow(Game game, App& app)
{
    const auto maker = Makers.find(game);
    return maker == Makers.end() ? Created{} : maker->second(app);
}
