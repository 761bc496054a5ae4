// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WordFont.h"
#include "app/GameWindow.h"
#include "core/Clock.h"
#include "core/Games.h"
#include "core/TimerGroup.h"
#include "dialogs/ResultCard.h"
#include "games/GameHooks.h"

#include <QObject>
#include <optional>

class App;
class ClickLabel;
class QLabel;
class QPushButton;
class QWidget;
struct SharedState;

// What a picture-word game adds to the hooks every game has. StartAction
// runs on "Comenzar" with a topic loaded; StopAction on "Parar" and at the
// end of the opening, of a game and of the word viewer, after the frame has
// stopped its own timers and the game's, and before it shows itself stopped.
class FrameGame : public GameHooks {
public:
    // The game's board, hidden while the word viewer shows the words.
    virtual void showBoard(bool shown) = 0;

    // After the player set-up closed, confirmed or not.
    virtual void afterPlayerSetUp() {}
    // In the opening, once the players are known, before the topic is asked for.
    virtual void openingPlayersKnown() {}
    // The last step of the opening before the stop that ends it.
    virtual void openingDone() {}
};

// The bar's three states. Only a stopped game lets the user reach the set-up
// dialogs, the help and the menu; during play and in the viewer the only way
// out is "Parar".
enum class BarState { Stopped, Playing, ViewingWords };

// What the winner card announces at the end of a game.
struct GameResult {
    CardLine verdict;  // the first line: blank but in games that give a verdict
    CardLine winner;   // usually the winner's name + " gana!"
    QString sound;     // the end sound, played when the effects are on
};

// The frame of the four picture-word games: the window's size, colour and
// centred panel, the bar of buttons, the opening sequence that asks for the
// players and a topic, the word viewer, the turn label, the winner card and
// the way back to the menu. Each game window has one and adds its board.
class GameFrame : public QObject, public GameWindow {
    Q_OBJECT
public:
    // Sets up `window` as the frame of a picture-word game.
    GameFrame(App& app, QWidget& window, const GameInfo& game, FrameGame& board);

    // What the menu opens.
    QWidget& window() override { return window_; }
    Timer& openingTimer() override { return OpeningTimer; }

    const FrameLayout& layout() const { return layout_; }

    QWidget* Background;    // the panel that holds every control
    QPushButton* Command1;  // "Comenzar"
    QPushButton* Command2;  // "Parar"
    QPushButton* Command3;  // "Cambiar de jugadores"
    QPushButton* Command4;  // "Cambiar las palabras"
    QPushButton* Command5;  // "Opciones"
    QPushButton* Command6;  // "Ver las palabras"
    QPushButton* Command7;  // "Notas"
    QPushButton* Command8;  // "Menú"
    QPushButton* Command9;  // "Siguiente", "Terminar" on the last word
    QPushButton* Replay;    // "Otra vez": Command11 (Command10 in "Tres en raya")
    // The word viewer: PictureBox1, Image1 and WordBox1 in most games.
    QLabel* ViewerFrame;     // 252 x 182, holds the picture
    QLabel* ViewerImage;     // the picture, at its own size, centred
    ClickLabel* ViewerWord;  // the word; a click says it again
    QLabel* PlayerName = nullptr;  // "Jugador: " + the player to move; none in "¡Burro!"

    Timer OpeningTimer;  // started by the menu: its tick starts TimerStartup
    Timer TimerStartup;  // 500 ms later: OpeningSequence
    Timer Timer3;        // players cancelled: back to the menu

    int ShownWord = -1;       // the word the viewer shows, -1 before the first
    bool ViewerMode = false;  // the viewer is on

    // The game's timers, which every stop stops before the game's StopAction,
    // so that nothing of a stopped game can still happen.
    void ownTimers(std::initializer_list<Timer*> timers) { gameTimers_.add(timers); }

    void showBar(BarState state);
    // "Parar" shown or hidden while a game runs (hidden under a result card).
    void showStopButton(bool shown);
    // Every stop: the players-cancelled timer and the game's timers, the
    // game's stop action, then the bar stopped, the turn label blank, the
    // viewer left and the board shown.
    void stop();

    // The player to move: the computer once `computerMove` fires, or a
    // person, who may click from now on.
    void awaitMove(Timer& computerMove);

    // The turn label for CurrentPlayer, in the player's colour.
    void showTurn();
    void clearTurn();

    // Word i of the set in a word label, at the size that fits it: the
    // viewer's sizes unless the label has a table of its own, and smaller
    // still for a word that would be cut at the label's edges.
    void showWord(QLabel& label, int i, const WordSizeTable& sizes = ViewerWordSizes);
    // Picture i of the set in a 252 x 182 frame's image, centred.
    void showPicture(QLabel& image, int i);
    // Any picture there, centred; one larger than the frame is made to fit.
    void showImage(QLabel& image, const QImage& shown);
    // Says word i and keeps it in MediaPath for "Otra vez".
    void playWord(int i);
    void replayWord();
    // The picture at `path`, or the placeholder when it cannot be read.
    QImage picture(const QString& path);

    // The winner line of a player: name + " gana!" in the player's colour.
    CardLine winnerLine(int player) const;
    // A win of `player`: the winner line, and the end sound, "laugh" when
    // the computer won and "success" when a person did.
    GameResult winnerResult(int player) const;
    // The winner card, `top` px below the top of the panel (and `left` px
    // right of its left edge; centred over the window when not given); then
    // the stop.
    void announce(const GameResult& result, int top, std::optional<int> left = {});

    void OpeningSequence();
    void ShowNextWord();
    void ReturnToMenu();

private:
    void buildBar();
    void buildViewer();
    QPushButton* barButton(int n);
    void showStopped();
    bool askForPlayers();
    void changePlayers();
    void startClicked();
    void changeWordsClicked();
    void seeWordsClicked();
    void nextClicked();
    void afterSetUp();
    SharedState& state() const;

    App& app_;
    QWidget& window_;
    FrameGame& game_;
    const FrameLayout& layout_;
    int lastWord_ = -1;  // the word "Otra vez" says again; -1 none yet
    TimerGroup gameTimers_;
};
