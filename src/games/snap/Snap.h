// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"
#include "games/frame/GameFrame.h"

#include <QWidget>
#include <array>

class App;
class QLabel;
class QPushButton;
struct SharedState;

// "¡Burro!": two pictures of the topic side by side, the left one player A's
// and the right one player B's, change in turn. Every change costs a point,
// which goes into the pot; the first player to press their key when the two
// sides show the same word takes the pot, and a player who presses when they
// differ hands it to the other. All 50 points win; a pot of 50 ends the game
// with no winner. Against the computer, it presses its key a moment after a
// match, quicker at higher levels, and never on a mismatch.
class Snap : public QWidget, private FrameGame {
    Q_OBJECT
public:
    static constexpr Game Id = Game::Snap;
    explicit Snap(App& app);
    GameWindow& gameWindow() { return frame; }

    // A key pressed anywhere in the window, by its character code, or
    // ComputerSnapKey for the computer.
    void SnapKeyPress(int code);

    GameFrame frame;
    // The two sides and, as index 2, the word viewer's picture and word.
    std::array<QLabel*, 3> PictureBox{};
    std::array<QLabel*, 3> Image1{};
    std::array<QLabel*, 3> WordBox{};
    QLabel* Label1;   // "A ganar:"
    QLabel* Played;   // the pot
    QLabel* PlayA;    // player A's name and key
    QLabel* PlayB;    // player B's name and key
    std::array<QLabel*, 2> ScoreBox{};
    QPushButton* Command10;  // "Pausa" / "Continuar"

    Timer Timer1;       // every SnapInterval: PictureTick
    Timer Timer4;       // the computer's reaction time after a match: its snap
    Timer SoundTimer1;  // 20 ms after a new left picture: its word
    Timer SoundTimer2;  // 20 ms after a new right picture: its word

    int SideAPicture = -1;  // the word shown on the left, -1 for none
    int SideBPicture = -1;  // the word shown on the right
    bool SnapOpen = false;  // a key press counts as a snap
    bool Paused = false;    // "Pausa" was pressed and "Continuar" not yet
    std::array<bool, 2> SideShown{};  // each side shows its picture and word, not blank
    QString PointWinner;    // who took the last pot

private:
    void StartAction() override;
    void StopAction() override;
    void showBoard(bool shown) override;
    void afterOptions() override;
    void afterPlayerSetUp() override;
    bool previewKey(QKeyEvent& key) override;

    void buildBoard();
    QLabel* makeBoxed(QRect place, const QFont& font);
    bool PictureTick();
    void ChooseNewPicture(int player);
    void showSide(int player);
    void blankSides();
    bool bothWordsShown() const { return SideShown[0] && SideShown[1]; }
    CardLine ScoreSnap(int snapper);
    void ShowScores();
    void showPlayers();
    void placeScoreBoxes();
    void applySpeed();
    void nobodyWins();
    void announceWinner(int winner, const CardLine& verdict);
    void showPoint(const CardLine& verdict);
    void pauseClicked();
    void showPaused(bool paused);
    SharedState& state();

    App& app_;
};
