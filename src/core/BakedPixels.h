// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

// A picture kept as the pixels the program holds in memory (32-bit, one
// word a pixel, in this machine's byte order) behind a small header: the
// build bakes the start-up's cover so, and the program shows it with no
// decoding at all. Only the same build reads it back; another machine bakes
// its own.
QByteArray bakedPixels(const QImage& picture);

// The picture in `baked`, sharing its bytes; a null image when they are not
// a whole baked picture.
QImage fromBakedPixels(QByteArray baked);
