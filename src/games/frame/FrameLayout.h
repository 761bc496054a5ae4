// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Games.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

// The four picture-word games share one frame but place it a little
// differently each; their titles and colours are in the game table.

// One button of the bar: the same caption and tool-tip in every game, its
// width and place picked by the game's column.
struct BarButton {
    QString caption;
    QString toolTip;
    QRect place;
};

struct FrameLayout {
    Game game;
    int panelHeight;
    int openingMs;           // the timer the menu starts to open the game
    int playersCancelledMs;  // Timer3: back to the menu after a cancelled player set-up
    std::array<BarButton, 9> bar;   // Command1 "Comenzar" .. Command9 "Siguiente"
    BarButton replay;               // "Otra vez"
    QPoint viewerPicture;           // the 252 x 182 picture frame of the word viewer
    QRect viewerWord;               // the viewer's word label
    bool viewerIsBoard;             // the viewer's picture and word are part of the board
    std::optional<QPoint> turnLabel;

    // The button CommandN of the bar, N = 1..9.
    const BarButton& command(int n) const { return bar[n - 1]; }
};

// The frame of a picture-word game.
const FrameLayout& frameLayout(Game game);
