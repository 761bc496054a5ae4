// SPDX-License-Identifier: GPL-3.0-or-later
#include "Games.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace {

// A button of a frame's bar: every one is 41 px high.
constexpr QRect bar(int x, int y, int width)
{
    return {x, y, width, 41};
}

// The frames of the games with players. In each bar: Command1 "Comenzar",
// Command2 "Parar", Command3 "Cambiar de jugadores", Command4 "Cambiar las
// palabras", Command5 "Opciones", Command6 "Ver las palabras", Command7
// "Notas", Command8 "Menú", Command9 "Siguiente"; then "Otra vez". Buttons
// whose places overlap are never visible together.
const FrameLayout SnapFrame{
    .panelHeight = 667, .openingMs = 50, .playersCancelledMs = 20,
    .bar = {bar(410, 464, 125), bar(410, 528, 125), bar(144, 528, 209), bar(372, 528, 201), bar(592, 528, 209),
            bar(368, 592, 209), bar(144, 592, 209), bar(592, 592, 209), bar(410, 464, 125)},
    .replay = bar(410, 592, 125),
    .viewerPicture = {344, 112}, .viewerWord = {288, 320, 361, 45}, .viewerIsBoard = false,
    .turnLabel = {},
};
const FrameLayout MemoryFrame{
    .panelHeight = 687, .openingMs = 20, .playersCancelledMs = 20,
    .bar = {bar(406, 480, 125), bar(406, 592, 125), bar(132, 560, 209), bar(366, 560, 201), bar(592, 560, 209),
            bar(368, 616, 201), bar(128, 616, 209), bar(592, 616, 209), bar(406, 440, 125)},
    .replay = bar(406, 528, 125),
    .viewerPicture = {336, 184}, .viewerWord = {288, 381, 361, 45}, .viewerIsBoard = false,
    .turnLabel = QPoint(8, 560),
};
const FrameLayout ConnectionsFrame{
    .panelHeight = 687, .openingMs = 20, .playersCancelledMs = 300,
    .bar = {bar(404, 464, 125), bar(408, 624, 125), bar(132, 528, 209), bar(364, 528, 201), bar(588, 528, 209),
            bar(368, 592, 201), bar(128, 592, 209), bar(588, 592, 209), bar(404, 464, 125)},
    .replay = bar(404, 528, 125),
    .viewerPicture = {340, 184}, .viewerWord = {288, 381, 361, 45}, .viewerIsBoard = false,
    .turnLabel = QPoint(56, 432),
};
const FrameLayout GuessingFrame{
    .panelHeight = 687, .openingMs = 20, .playersCancelledMs = 20,
    .bar = {bar(410, 480, 125), bar(410, 600, 125), bar(136, 544, 217), bar(380, 544, 193), bar(592, 544, 209),
            bar(376, 600, 201), bar(136, 600, 209), bar(592, 600, 209), bar(410, 384, 125)},
    .replay = bar(410, 480, 125),
    .viewerPicture = {344, 120}, .viewerWord = {284, 312, 369, 45}, .viewerIsBoard = true,
    .turnLabel = QPoint(352, 376),
};

// The one-player windows: "Comenzar" and "Parar" are 125 px wide, the other
// three 185 px, all 41 px high.
constexpr QRect small(int x, int y)
{
    return {x, y, 125, 41};
}
constexpr QRect wide(int x, int y)
{
    return {x, y, 185, 41};
}

const SoloLayout MillionaireWindow{
    .start = {small(410, 472), u" Start "_s},
    .stop = {small(410, 536), u" Stop "_s},
    .notes = {wide(168, 536), u" Notes"_s},
    .options = {wide(380, 536), u" Options "_s},
    .menu = {wide(592, 536), u" Menu "_s},
};
const SoloLayout HangmanWindow{
    .start = {small(400, 480), u" Start "_s},
    .stop = {small(400, 536), u" Stop "_s},
    .notes = {wide(152, 536), {}},
    .options = {wide(372, 536), {}},
    .menu = {wide(592, 536), {}},
};
const SoloLayout JigsawWindow{
    .start = {small(410, 472), u" Start "_s},
    .stop = {small(410, 576), u" Stop "_s},
    .notes = {wide(168, 536), u" Notes "_s},
    .options = {wide(380, 536), u" Options "_s},
    .menu = {wide(592, 536), {}},
};

// The help's pages 1-7 are the games', in the order of the table.
const std::map<Game, GameInfo>& table()
{
    static const std::map<Game, GameInfo> Table{
        {Game::Snap,
         {.title = u"¡Burro!"_s,
          .colour = QColor(0xFF, 0xC0, 0xC0),
          .menu = {{24, 16}, QColor(0xFF, 0x00, 0x00), 14.25},
          .frame = &SnapFrame,
          .solo = nullptr,
          .needsKeys = true,
          .helpPage = 1,
          .options = {.levelsOpen = true, .speed = true, .letterCase = true}}},
        {Game::Memory,
         {.title = u"Juego de memoria"_s,
          .colour = QColor(0xC0, 0xFF, 0xC0),
          .menu = {{24, 152}, QColor(0x00, 0xC0, 0x00), 14.25},
          .frame = &MemoryFrame,
          .solo = nullptr,
          .needsKeys = false,
          .helpPage = 2,
          .options = {.levelsOpen = true, .letterCase = true}}},
        {Game::Connections,
         {.title = u"Tres en raya"_s,
          .colour = QColor(0xFF, 0xFF, 0xC0),
          .menu = {{24, 80}, QColor(0xFF, 0xFF, 0x00), 15.75},
          .frame = &ConnectionsFrame,
          .solo = nullptr,
          .needsKeys = false,
          .helpPage = 3,
          .options = {.levelsOpen = true, .usedWords = UsedWordsChoice::HideOrKeepUsed, .letterCase = true}}},
        {Game::Guessing,
         {.title = u"Juego de adivinanzas"_s,
          .colour = QColor(0xFF, 0xE0, 0xC0),
          .menu = {{24, 224}, QColor(0xFF, 0x80, 0x00), 14.25},
          .frame = &GuessingFrame,
          .solo = nullptr,
          .needsKeys = false,
          .helpPage = 4,
          .options = {.levelsOpen = true,
                      .usedWords = UsedWordsChoice::ShowOrHideList,
                      .letterCase = true,
                      .keyboard = true,
                      .keyboardFollowsSetting = true,
                      .note = true}}},
        {Game::Millionaire,
         {.title = u"Millonario"_s,
          .colour = QColor(0x00, 0x00, 0x80),
          .menu = {{704, 16}, QColor(0x00, 0x00, 0xFF), 14.25},
          .frame = nullptr,
          .solo = &MillionaireWindow,
          .needsKeys = false,
          .helpPage = 5,
          .options = {}}},
        {Game::Hangman,
         {.title = u"Juego del ahorcado"_s,
          .colour = QColor(0x00, 0x00, 0x00),
          .menu = {{704, 80}, QColor(0x80, 0x80, 0x80), 14.25},
          .frame = nullptr,
          .solo = &HangmanWindow,
          .needsKeys = false,
          .helpPage = 6,
          .options = {.letterCase = true}}},
        {Game::Jigsaw,
         {.title = u"Rompecabezas"_s,
          .colour = QColor(0x00, 0x40, 0x00),
          .menu = {{704, 152}, QColor(0x00, 0x80, 0x00), 14.25},
          .frame = nullptr,
          .solo = &JigsawWindow,
          .needsKeys = false,
          .helpPage = 7,
          .options = {.letterCase = true, .keyboard = true, .note = true}}},
    };
    return Table;
}

}  // namespace

const std::map<Game, GameInfo>& games()
{
    return table();
}

const GameInfo& gameInfo(Game game)
{
    const auto row = table().find(game);
    if (row == table().end())
        qFatal("game %d has no row in the game table", static_cast<int>(game));
    return row->second;
}

const FrameLayout& frameLayout(const GameInfo& info)
{
    if (!info.frame)
        qFatal("%s is not played in the frame of the games with players", qUtf8Printable(info.title));
    return *info.frame;
}

const SoloLayout& soloLayout(const GameInfo& info)
{
    if (!info.solo)
        qFatal("%s has no one-player window", qUtf8Printable(info.title));
    return *info.solo;
}

bool needsKeys(std::optional<Game> currentGame)
{
    return currentGame && gameInfo(*currentGame).needsKeys;
}
