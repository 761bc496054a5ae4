// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QPainterPath>
#include <QRect>
#include <QSize>
#include <array>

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

// A layer of one piece: its image in device pixels, and where its top-left
// corner lies in the device pixels of the picture.
struct PieceLayer {
    QImage image;
    QPoint at;
};

// The pictures laid over the word's picture, transparent outside what they
// show, in as many device pixels as the interface's scale gives: each piece's
// layers cover only the whole device pixels it touches, the jigsaw's lines
// the whole picture. Made once, on first use, at the interface's scale.
struct JigsawImages {
    double scale = 1;
    std::array<PieceLayer, PieceCount> covers;    // each piece in solid green
    std::array<PieceLayer, PieceCount> outlines;  // each piece's one-pixel black edge, inside the piece
    QImage jigsaw;                                // the one-pixel lines of all twelve pieces together
};
const JigsawImages& jigsawImages();
// The same, made afresh at any scale.
JigsawImages jigsawImagesAt(double scale);
