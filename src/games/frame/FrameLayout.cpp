// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameLayout.h"

#include <QtGlobal>

namespace {

// The number of picture-word games, one column each in BarTable. frameLayout asserts that a game's
// number is not above it.
constexpr int Games = 4;
// Every bar button is 41 px high in every game. Only its width and place change from column to
// column.
constexpr int BarHeight = 41;

// The bar as a table: one row per button, one column per game (¡Burro!,
// Juego de memoria, Tres en raya, Juego de adivinanzas). Buttons whose places
// overlap are never visible together.
struct BarRow {
    const char* caption;
    const char* toolTip;
    // Indexed by numberOf(game) - 1, in the column order given above the struct.
    std::array<int, Games> width;
    std::array<QPoint, Games> place;
};

// Command1 .. Command9; the replay button follows.
const BarRow BarTable[] = {
    {"Comenzar", " Start ", {125, 125, 125, 125}, {{{410, 464}, {406, 480}, {404, 464}, {410, 480}}}},
    {"Parar", " Stop ", {125, 125, 125, 125}, {{{410, 528}, {406, 592}, {408, 624}, {410, 600}}}},
    {"Cambiar de jugadores", " Change Players ", {209, 209, 209, 217}, {{{144, 528}, {132, 560}, {132, 528}, {136, 544}}}},
    {"Cambiar las palabras", " Change Words ", {201, 201, 201, 193}, {{{372, 528}, {366, 560}, {364, 528}, {380, 544}}}},
    {"Opciones", " Options ", {209, 209, 209, 209}, {{{592, 528}, {592, 560}, {588, 528}, {592, 544}}}},
    {"Ver las palabras", " See the Words ", {209, 201, 201, 201}, {{{368, 592}, {368, 616}, {368, 592}, {376, 600}}}},
    {"Notas", " Notes ", {209, 209, 209, 209}, {{{144, 592}, {128, 616}, {128, 592}, {136, 600}}}},
    {"Menú", " Menu ", {209, 209, 209, 209}, {{{592, 592}, {592, 616}, {588, 592}, {592, 600}}}},
    {"Siguiente", " Next ", {125, 125, 125, 125}, {{{410, 464}, {406, 440}, {404, 464}, {410, 384}}}},
};
// Kept apart from the nine CommandN rows so that FrameLayout::bar holds exactly
// Command1..Command9. For example, in the second column the replay button is QRect(406, 528, 125,
// 41).
const BarRow ReplayRow{"Otra vez", " Again ", {125, 125, 125, 125}, {{{410, 592}, {406, 528}, {404, 528}, {410, 480}}}};

// One row read in column g. For example, the "Comenzar" row in column 0 gives QRect(410, 464, 125,
// 41).
BarButton column(const BarRow& row, int g)
{
    return {QString::fromUtf8(row.caption), QString::fromUtf8(row.toolTip),
            QRect(row.place[g], QSize(row.width[g], BarHeight))};
}

FrameLayout layoutOf(Game game, int panelHeight, int openingMs, int playersCancelledMs, QPoint viewerPicture,
                     QRect viewerWord, bool viewerIsBoard, std::optional<QPoint> turnLabel)
{
    const int g = numberOf(game) - 1;
    // The bar starts empty and the loop below fills it, because the aggregate initialiser cannot
    // loop over BarTable.
    FrameLayout layout{game, panelHeight, openingMs, playersCancelledMs, {}, column(ReplayRow, g),
                       viewerPicture, viewerWord, viewerIsBoard, turnLabel};
    // Nine is both BarTable's row count and the size of FrameLayout::bar.
    for (int b = 0; b < 9; ++b)
        layout.bar[b] = column(BarTable[b], g);
    return layout;
}

// Built once at static initialisation. The entries must stand in numberOf order, because
// frameLayout finds a game by numberOf(game) - 1 and never reads the game field back.
const std::array<FrameLayout, Games> Layouts{
    layoutOf(Game::Snap, 667, 50, 20, {344, 112}, {288, 320, 361, 45}, false, {}),
    layoutOf(Game::Memory, 687, 20, 20, {336, 184}, {288, 381, 361, 45}, false, QPoint(8, 560)),
    layoutOf(Game::Connections, 687, 20, 300, {340, 184}, {288, 381, 361, 45}, false, QPoint(56, 432)),
    layoutOf(Game::Guessing, 687, 20, 20, {344, 120}, {284, 312, 369, 45}, true, QPoint(352, 376)),
};

}  // namespace

const FrameLayout& frameLayout(Game game)
{
    Q_ASSERT(numberOf(game) <= Games);
    // Returns a reference into the static array, so GameFrame can keep it as layout_ for as long
    // as it lives.
    return Layouts[numberOf(game) - 1];
}
