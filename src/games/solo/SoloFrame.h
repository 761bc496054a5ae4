// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoloRules.h"
#include "app/GameWindow.h"
#include "core/Clock.h"
#include "core/Games.h"
#include "core/SharedState.h"
#include "dialogs/ResultCard.h"

#include <QObject>
#include <QPoint>
#include <optional>

class App;
class QKeyEvent;
class QPushButton;
class QWidget;

// What a one-player game adds to the part its window shares.
class SoloGame {
public:
    virtual ~SoloGame() = default;
    // The game's own part of a reset: its timers stopped, its board cleared.
    // Runs on the opening tick, on "Parar" and after the result message.
    virtual void Reset() = 0;
    // "Comenzar": the buttons already show the game in play.
    virtual void Start() = 0;
    // A key pressed anywhere in the window, before the control with the focus
    // sees it. True when the game used it up.
    virtual bool previewKey(QKeyEvent& key) = 0;
    // After the options dialog was closed.
    virtual void optionsClosed() {}
};

// The part the three one-player windows share: the window with its centred
// play area, the buttons "Comenzar", "Parar", "Notas", "Opciones" and "Menú",
// the opening tick, the key preview, the way back to the menu, and the draw
// of a built-in topic unlike the one used last. Each game window has one and
// adds its own controls.
class SoloFrame : public QObject, public GameWindow {
    Q_OBJECT
public:
    // Sets up `window` as the window of a one-player game.
    SoloFrame(App& app, QWidget& window, Game game, SoloGame& solo);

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

    // The whole reset: the game's own part, then the idle buttons with the
    // focus on "Comenzar".
    void reset();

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildButtons(Game game);
    void startClicked();
    void showIdle(bool idle);
    bool topicUsable();
    bool loadOwnTopic();
    void keepSetChosenBefore();
    SharedState& state() const;

    App& app_;
    QWidget& window_;
    SoloGame& game_;
    UnusableTopics unusable_;  // topics that failed to load in this run
    // The teacher's set loaded when the game opened, put back on the way out.
    std::optional<SharedState> setChosenBefore_;
    bool drawnSinceOpened_ = false;
};
