// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "games/solo/SoloFrame.h"

#include <QWidget>

class App;
class QLabel;
struct SharedState;

// The template of a one-player game, to copy when adding a game: built and
// tested, but never in the game table and so never on the menu. "Comenzar"
// draws a topic and shows its pictures one by one, each with its word said
// aloud; after the last one a card ends the game.
class Skeleton : public QWidget, private GameHooks {
    Q_OBJECT
public:
    // Its row. A real game has its row in the game table and is opened by
    // its `Game`; this one is made directly by its test.
    static const GameInfo& info();
    explicit Skeleton(App& app);
    GameWindow& gameWindow() { return frame; }

    SoloFrame frame;
    QLabel* PictureBox;  // the picture shown
    QLabel* WordBox;     // its word

    Timer TimerNext;  // the next picture, a while after the last

    int Shown = -1;  // the picture on show, -1 before the first: the game's state, never read from a widget

private:
    // The frame's hooks: the frame calls them, and stops TimerNext itself.
    void StartAction() override;
    void StopAction() override;

    void ShowNext();
    SharedState& state();

    App& app_;
};
