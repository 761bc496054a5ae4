// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NoughtsRules.h"
#include "core/Clock.h"
#include "games/frame/GameFrame.h"

#include <QWidget>
#include <array>
#include <span>

class App;
class ClickLabel;
class OutlineShape;
class QLabel;
struct SharedState;

// "Tres en raya": noughts and crosses on a 3 x 3 board of the topic's nine
// pictures. A player claims a square by clicking the word that names its
// picture; after a short flashing the square turns blue (player A) or red
// (player B, the computer in a one-player game). A wrong word claims the
// square of the picture it does name.
class Connections : public QWidget, private FrameGame {
    Q_OBJECT
public:
    static constexpr Game Id = Game::Connections;
    explicit Connections(App& app);
    GameWindow& gameWindow() { return frame; }

    // A click on word label j, by a person or by the computer.
    void WordClick(int j);

    GameFrame frame;
    QWidget* Picture1;                          // the board
    std::array<QLabel*, SquareCount> PictureBox{};  // a square's small picture or its tile
    std::array<QLabel*, SquareCount> Image2{};      // a square's full picture, squeezed in
    std::array<OutlineShape*, SquareCount> Shape1{};  // flashes round PictureBox(i)
    std::array<OutlineShape*, SquareCount> Shape2{};  // flashes round Image2(i)
    std::array<ClickLabel*, SquareCount> WordBox{};   // the nine words, in WordOrder
    std::array<QLabel*, SquareCount> HighLight{};     // a coloured frame round WordBox(j)

    Timer Timer4;       // 1.6 s after the turn passed to the computer: ComputerMove
    Timer TimerFlash;   // every 200 ms while a move flashes Shape1
    Timer TimerFlash2;  // the same with Shape2
    Timer Timer2;       // 1 s after the last tile: ShowResult

    Grid Board{};                          // who holds each square
    std::array<int, SquareCount> WordOrder{};  // the word shown in each word label
    int MoveNumber = 1;    // the move being made: 1 .. 9, 10 after the ninth tile
    int LastStarter = 0;   // the player who began the last game, 0 none
    QString CurrentName;   // who began; at the end, who is announced
    int ChosenWordBox = -1;
    int ChosenSquare = -1;
    int FlashCount = 0;
    bool ComputerMoving = false;  // the computer clicks a word: accepted without InputReady

private:
    void StartAction() override;
    void StopAction() override;
    void showBoard(bool shown) override;

    void buildBoard();
    void buildWords();
    void fillSquares();
    void showWords();
    void flash(Timer& timer, const std::array<OutlineShape*, SquareCount>& outlines);
    void PlaceTile();
    void CheckLines();
    void ShowResult();
    void ComputerMove();
    std::span<int, SquareCount> CardOrder();  // the first nine places of the shared CardOrder
    QImage boardPicture(const QString& name);
    SharedState& state();
    const SharedState& state() const;

    App& app_;
};
