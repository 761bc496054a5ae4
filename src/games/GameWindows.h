// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Games.h"

#include <QWidget>
#include <memory>
#include <utility>

class App;
class GameWindow;

// Makes the window of a game: the window, which the caller keeps, and its
// part that the menu opens. A game without a window here is a programming
// error and aborts.
std::pair<std::unique_ptr<QWidget>, GameWindow*> createGameWindow(Game game, App& app);
