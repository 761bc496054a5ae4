// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoloRules.h"
#include "app/GameWindow.h"
#include "core/Clock.h"
#include "core/Games.h"
#include "core/SharedState.h"
#include "core/TimerGroup.h"
#include "dialogs/ResultCard.h"
#include "games/GameHooks.h"

#include <QObject>
#include <QPoint>
#include <optional>

class App;
class QPushButton;
class QWidget;

// The part the three one-player windows share: the window with its centred
// play area, the buttons "Comenzar", "Parar", "Notas", "Opciones" and "Menú",
// the opening tick, the key preview, the way back to the menu, and the draw
// of a built-in topic unlike the one used last. Each game window has one and
// adds its own controls.
class SoloFrame : public QObject, public GameWindow {
    Q_OBJECT
public:
    // Sets up `window` as the window of a one-player game. The game's
    // StopAction runs on the opening tick, on "Parar" and after the result.
    SoloFrame(App& app, QWidget& window, const GameInfo& game, GameHooks& solo);

    QWidget& window() override { return window_; }
    Timer& openingTimer() override { return Timer1; }

    QWidget* Background;    // the play area that holds every control
    QPushButton* Command1;  // "Comenzar"
    QPushButton* Command2;  // "Parar"
    QPushButton* Command5;  // "Opciones"
    QPushButton* Command7;  // "Notas"
    QPushButton* Command8;  // "Menú"

    Timer Timer1;  // started by the menu: its tick resets the game

    int LastTopic = 0;  // the topic used last; kept from game to game
    QString LastOwnTopic;  // the teacher's topic used last, by name

    // The game's timers, which every reset stops before the game's
    // StopAction, so that nothing of a stopped game can still happen.
    void ownTimers(std::initializer_list<Timer*> timers) { gameTimers_.add(timers); }

    // The whole reset: the game's timers, the game's own part, then the idle
    // buttons with the focus on "Comenzar".
    void reset();

    // "Parar" shown or hidden while a game runs (hidden under a result card).
    void showStopButton(bool shown);

    // Draws a built-in topic other than LastTopic and loads it, with its
    // pictures; a topic that cannot be loaded is left out and another drawn.
    // When none can be, tells the user, goes back to the menu and returns false.
    // While the teacher asks for it, the draw is one of the teacher's own
    // topics other than LastOwnTopic, built-in ones only when none loads.
    bool loadRandomTopic();

    // The result message with its first line (the praise) and its second
    // (the result), centred on `at` in the play area, with its top there;
    // returns when the player has closed it.
    void showResult(const CardLine& praise, const CardLine& result, QPoint at);

    // "Menú": no topic stays loaded but a teacher's set chosen before the
    // game, and the menu takes over.
    void ReturnToMenu();

private:
    void buildButtons(const SoloLayout& layout);
    void startClicked();
    void showIdle(bool idle);
    bool topicUsable();
    bool loadOwnTopic();
    void keepSetChosenBefore();
    SharedState& state() const;

    App& app_;
    QWidget& window_;
    GameHooks& game_;
    TimerGroup gameTimers_;
    UnusableTopics unusable_;  // topics that failed to load in this run
    // The teacher's set loaded when the game opened, put back on the way out.
    std::optional<SharedState> setChosenBefore_;
    bool drawnSinceOpened_ = false;
};
