// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>

// The size of a cover piece at the start; piece 2 is one pixel wider.
inline constexpr QSize QuarterSize(464, 343);
// Where each cover piece lies at the start; the cover picture is cut at the
// same places so that the four pieces show it whole.
inline constexpr std::array<QPoint, 4> QuarterStart{{{0, 0}, {464, 0}, {0, 343}, {463, 342}}};

QSize coverPieceSize(int quarter);

// The cover picture, cut into its four pieces. It is kept as the build baked
// it, the pixels as they lie in memory: nothing to decode.
std::array<QImage, 4> readCoverPieces();

// Its bytes lie in the program file, and the pages they were read into
// count as the program's memory for as long as it runs, though the cover is
// shown only once. Once it has opened they are handed back to the system; read
// again, they would come back from the file as they were.
void releaseCoverPixels();

// The picture behind the buttons, which the cover hides at first, in the
// screen's pixels at the interface's `scale`: read from the picture made at
// that size, or the next larger one, so that its name and pictures stay
// sharp (drawn up from a smaller one, they would be soft).
inline constexpr QSize MenuPictureSize(929, 687);
QImage readMenuPicture(qreal scale);
