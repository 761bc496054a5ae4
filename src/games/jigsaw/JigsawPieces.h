// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QSize>

// The twelve interlocking pieces that cover a 250 x 180 picture: four
// columns and three rows, numbered 0-3 along the top row, 4-7 in the middle
// and 8-11 along the bottom. Every cut between two pieces carries one knob,
// so each piece has the knobs and blanks of a real jigsaw piece.

inline constexpr int PieceCount = 12;
inline constexpr QSize JigsawPictureSize(250, 180);
inline const QColor CoverColour{0x00, 0xC0, 0x00};

// The box that piece i never leaves, in picture coordinates.
QRect pieceBounds(int i);

// The shape of piece i in picture coordinates. Neighbours share their cut
// exactly, so the twelve shapes tile the picture.
QPainterPath piecePath(int i);

// The pictures laid over the word's picture, each 250 x 180 and transparent
// outside what it shows, in as many pixels as the interface's scale gives
// (their devicePixelRatio). Made once, on first use.
struct JigsawImages {
    QImage covers[PieceCount];    // each piece in solid green
    QImage outlines[PieceCount];  // each piece's one-pixel black edge, inside the piece
    QImage jigsaw;                // the one-pixel lines of all twelve pieces together
};
const JigsawImages& jigsawImages();
