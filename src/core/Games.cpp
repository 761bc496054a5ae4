// SPDX-License-Identifier: GPL-3.0-or-later
#include "Games.h"

#include <QtGlobal>

namespace {

GameInfo row(Game game, const char* title, QColor menuColour, QColor colour, bool players, bool keys, bool topic)
{
    // Each game has its own help page, numbered as the game.
    return {game, QString::fromUtf8(title), menuColour, colour, players, keys, topic, numberOf(game)};
}

const std::array<GameInfo, GameCount>& table()
{
    static const std::array<GameInfo, GameCount> Table{
    row(Game::Snap, "¡Burro!", QColor(0xFF, 0x00, 0x00), QColor(0xFF, 0xC0, 0xC0), true, true, true),
    row(Game::Memory, "Juego de memoria", QColor(0x00, 0xC0, 0x00), QColor(0xC0, 0xFF, 0xC0), true, false, true),
    row(Game::Connections, "Tres en raya", QColor(0xFF, 0xFF, 0x00), QColor(0xFF, 0xFF, 0xC0), true, false, true),
    row(Game::Guessing, "Juego de adivinanzas", QColor(0xFF, 0x80, 0x00), QColor(0xFF, 0xE0, 0xC0), true, false, true),
    row(Game::Millionaire, "Millonario", QColor(0x00, 0x00, 0xFF), QColor(0x00, 0x00, 0x80), false, false, false),
    row(Game::Hangman, "Juego del ahorcado", QColor(0x80, 0x80, 0x80), QColor(0x00, 0x00, 0x00), false, false, false),
    row(Game::Jigsaw, "Rompecabezas", QColor(0x00, 0x80, 0x00), QColor(0x00, 0x40, 0x00), false, false, false),
    };
    return Table;
}

}  // namespace

const std::array<GameInfo, GameCount>& games()
{
    return table();
}

const GameInfo& gameInfo(Game game)
{
    return table()[numberOf(game) - 1];
}

Game gameOf(int number)
{
    Q_ASSERT(number >= 1 && number <= GameCount);
    return static_cast<Game>(number);
}

bool isPictureWordGame(int currentGame)
{
    return currentGame >= 1 && currentGame <= GameCount && gameInfo(gameOf(currentGame)).needsPlayers;
}
