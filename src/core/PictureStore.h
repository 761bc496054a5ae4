// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>

// No picture is shown larger than this: the word viewer, the quiz and the
// jigsaw show 250 x 180, cards less.
constexpr QSize LargestPictureShown(250, 180);

// Decoded pictures by path, so that a game shows the pictures of its set at
// once: the word-set loaders read the nine pictures ahead. A larger picture,
// such as a teacher's phone photo, is decoded straight to the size that fits
// LargestPictureShown, upright as the camera meant it. A file that cannot be
// read as a picture gives a null image.
class PictureStore {
public:
    PictureStore();
    // The picture at path, from memory when it was read before.
    QImage picture(const QString& path);
    // Reads the picture from disk again, whatever was kept.
    QImage reload(const QString& path);

private:
    QCache<QString, QImage> cache_;
};
