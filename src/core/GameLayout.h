// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

// Where a game window places what its frame makes. The frames make the same
// controls in every game, with the same captions, but each game places them
// a little differently: its row in the game table holds its layout.

// The frame of a game with players: the bar, the word viewer, the turn label.
struct FrameLayout {
    int panelHeight;
    int openingMs;           // the timer the menu starts to open the game
    int playersCancelledMs;  // Timer3: back to the menu after a cancelled player set-up
    std::array<QRect, 9> bar;  // Command1 "Comenzar" .. Command9 "Siguiente"
    QRect replay;              // "Otra vez"
    QPoint viewerPicture;      // the 252 x 182 picture frame of the word viewer
    QRect viewerWord;          // the viewer's word label
    bool viewerIsBoard;        // the viewer's picture and word are part of the board
    std::optional<QPoint> turnLabel;

    // The place of button CommandN of the bar, N = 1..9.
    QRect command(int n) const { return bar[n - 1]; }
};

// One button of a one-player window: its place and tool-tip (none when empty).
struct SoloButton {
    QRect place;
    QString toolTip;
};

// The five buttons every one-player window has. Buttons that share a place
// are never shown together.
struct SoloLayout {
    SoloButton start;    // "Comenzar"
    SoloButton stop;     // "Parar"
    SoloButton notes;    // "Notas"
    SoloButton options;  // "Opciones"
    SoloButton menu;     // "Menú"
};
