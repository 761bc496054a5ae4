// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Games.h"

class App;
class QWidget;

// Makes `window` the window of a game: its caption and colour from the game
// table, an outer size of 934 x 704 in the middle of the screen, a play area
// 929 px wide that holds every control and stays centred whatever the
// window's size, and a close box that ends the program, also in the middle of
// a game. Returns the play area.
QWidget* makeGameScreen(App& app, QWidget& window, const GameInfo& game, int playAreaHeight);
