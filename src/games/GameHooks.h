// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;

// What every game adds to the frame it sits in, under the same names in both
// frames. The frame calls the hooks; those after the first two are empty
// unless a game has a step of its own there.
class GameHooks {
public:
    virtual ~GameHooks() = default;
    // "Comenzar": the frame's buttons already show the game in play.
    virtual void StartAction() = 0;
    // The game's part of every stop ("Parar", the opening, the end of a game):
    // its board cleared. The frame has already stopped the timers the game
    // handed to it.
    virtual void StopAction() = 0;
    // After "Opciones" closed.
    virtual void afterOptions() {}
    // A key pressed anywhere in the window, before the control with the focus
    // sees it. True when the game used it up.
    virtual bool previewKey(QKeyEvent&) { return false; }
};
