// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class Timer;

// What the menu needs of a game window to open it: the window itself and the
// one-shot timer whose first tick fills it from the shared state.
class GameWindow {
public:
    virtual ~GameWindow() = default;
    virtual QWidget& window() = 0;
    virtual Timer& openingTimer() = 0;
};
