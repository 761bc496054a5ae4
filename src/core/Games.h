// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <array>

// The seven games, numbered as CurrentGame numbers them (0 is the menu).
enum class Game {
    Snap = 1,     // "¡Burro!"
    Memory,       // "Juego de memoria"
    Connections,  // "Tres en raya"
    Guessing,     // "Juego de adivinanzas"
    Millionaire,  // "Millonario"
    Hangman,      // "Juego del ahorcado"
    Jigsaw,       // "Rompecabezas"
};

// What the program knows of a game besides its window: the one place that
// names it.
struct GameInfo {
    Game game;
    QString title;       // the window's caption, the menu button and the help topic
    QColor menuColour;   // face of its button on the menu
    QColor colour;       // of its window or play area
    bool needsPlayers;   // asks for two players (or one and the computer) before it starts
    bool needsKeys;      // each player also needs a key of their own
    bool needsTopic;     // plays on one topic chosen in the topic chooser
    int helpPage;        // the help page "Notas" opens on
};

inline constexpr int GameCount = 7;

// The games in their numbering.
const std::array<GameInfo, GameCount>& games();
const GameInfo& gameInfo(Game game);

// The number CurrentGame stores for a game, and back; gameOf(0) is invalid.
constexpr int numberOf(Game game) { return static_cast<int>(game); }
Game gameOf(int number);
// Whether CurrentGame names the game (false at the menu).
constexpr bool isGame(int currentGame, Game game) { return currentGame == numberOf(game); }
// The four games played with players on one topic share the game frame.
bool isPictureWordGame(int currentGame);
