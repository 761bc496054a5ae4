// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameLayout.h"
#include "OptionsOffer.h"

#include <QColor>
#include <QString>
#include <optional>
#include <map>

// The games. CurrentGame holds one while a game is open.
enum class Game {
    Snap,         // "¡Burro!"
    Memory,       // "Juego de memoria"
    Connections,  // "Tres en raya"
    Guessing,     // "Juego de adivinanzas"
    Millionaire,  // "Millonario"
    Hangman,      // "Juego del ahorcado"
    Jigsaw,       // "Rompecabezas"
};

// A game's button on the menu.
struct MenuButton {
    QPoint place;     // its top-left corner; every game button is 201 x 40
    QColor face;
    double fontSize;  // of its caption, in points
};

// Everything the program knows of a game besides its window: the one place
// where a game is registered. A game plays either with players in the frame
// of the picture-word games (`frame`) or alone in a one-player window
// (`solo`); exactly one of the two is set.
struct GameInfo {
    QString title;   // the window's caption, the menu button and the help topic
    QColor colour;   // of its window or play area
    MenuButton menu;
    const FrameLayout* frame;  // a game with two players, or one and the computer
    const SoloLayout* solo;    // a game for one player
    bool needsKeys;      // each player also needs a key of their own
    int helpPage;        // the help page "Notas" opens on
    OptionsOffer options;  // with levels open where the computer may play

    bool needsPlayers() const { return frame != nullptr; }
};

// Every game with its row, in the order of the enumeration, which is also
// the order of the help's topics.
const std::map<Game, GameInfo>& games();
const GameInfo& gameInfo(Game game);

// The layout of a game's frame or one-player window; asking a game for the
// layout it does not have is a programming error and aborts.
const FrameLayout& frameLayout(const GameInfo& game);
const SoloLayout& soloLayout(const GameInfo& game);

// Whether the players of CurrentGame need keys (false at the menu).
bool needsKeys(std::optional<Game> currentGame);
