// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MemoryRules.h"
#include "core/Clock.h"
#include "games/frame/GameFrame.h"

#include <QPixmap>
#include <QWidget>
#include <array>

class App;
class ClickLabel;
struct SharedState;

// "Juego de memoria": eighteen face-down cards hide nine pairs of pictures of
// the topic. Two players, or one against the computer, take turns to turn two
// cards; a pair stays with the player who found it, who plays again.
class Memory : public QWidget, private FrameGame {
    Q_OBJECT
public:
    static constexpr Game Id = Game::Memory;
    explicit Memory(App& app);
    GameWindow& gameWindow() { return frame; }

    // A click on card c, by a person or by the computer.
    void TurnCard(int c);

    GameFrame frame;
    QWidget* Picture1;                       // the board
    std::array<ClickLabel*, CardCount> PictureBox{};  // the cards

    Timer Timer2;  // 1.7 s after the second card: JudgePair
    Timer Timer4;  // 0.5 s after the turn passed to the computer: ComputerMove
    Timer Timer5;  // 1.8 s after the computer's first card: its second
    Timer Timer6;  // 20 ms after a pair was found: TakePair

    Cards CardState{};  // CardFace of each card
    Cards CardSeen{};   // how often each card was turned face up in this game: the computer's memory
    int FirstCard = -1;
    int SecondCard = -1;
    bool ComputerClicking = false;  // the computer turns a card: accepted without InputReady
    int ComputerFirst = -1;
    int ComputerSecond = -1;
    QString PointWinner;  // who has just won a pair or the game

private:
    void StartAction() override;
    void StopAction() override;
    void showBoard(bool shown) override;

    void buildBoard();
    void ShuffleAndStart();
    void JudgePair();
    void TakePair();
    void AnnounceWinner();
    void showTurnCard(const CardLine& first, const CardLine& second, const QString& effect);
    void ComputerMove();
    void computerTurns(int c);
    // The picture made to fill a card.
    QPixmap onCard(const QImage& picture) const;
    // Shows a picture on card c; `name` is what a screen reader says of it.
    void showOnCard(int c, const QPixmap& picture, const QString& name);
    void turnBack(int c);
    QImage cardPicture(int word);
    QImage boardPicture(const QString& name);
    SharedState& state();

    App& app_;
    QPixmap back_;  // the back of every card, made once
};
