// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCache>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

// No picture is shown larger than this: the word viewer, the quiz and the
// jigsaw show 250 x 180, cards less.
constexpr QSize LargestPictureShown(250, 180);

// A picture file that claims more pixels than this is refused before it is
// decoded: a few hundred bytes can claim 20000 x 20000, and decoding such a
// file (a progressive JPEG above all) takes gigabytes and minutes. A camera's
// photo has 12 to 48 megapixels.
constexpr qint64 MaxPicturePixels = 50'000'000;

// What reading a picture file gave: the picture, or why there is none.
struct PictureRead {
    enum Problem { None, NotFound, Unreadable, TooLarge };
    QImage image;
    Problem problem = None;
    QSize claimed;  // the size the file says it has, where it says one
};

// Decoded pictures by path, so that a game shows the pictures of its set at
// once: the word-set loaders read the nine pictures ahead. A larger picture,
// such as a teacher's phone photo, is decoded straight to the size that fits
// LargestPictureShown, upright as the camera meant it. A file that cannot be
// read as a picture gives a null image.
//
// The interface may be drawn at a scale above 1 (see InterfaceScale.h). Then
// each picture comes from the best file there is: "name@2x.jpg" beside
// "name.jpg" where it exists (the built-in pictures all have one), decoded at
// the size shown times the scale where it is larger, and given that scale as
// its device pixel ratio, so that widgets lay it out at the size of the
// ordinary picture and draw it pixel for pixel. At scale 1 only the ordinary
// file is read.
class PictureStore {
public:
    explicit PictureStore(double scale = 1.0);
    // The picture at path, from memory when it was read before.
    QImage picture(const QString& path);
    // Reads the picture from disk again, whatever was kept.
    QImage reload(const QString& path);
    // Reads the pictures from disk again, one after the other on a thread of
    // their own: a teacher's photo may take a while, and meanwhile the
    // windows keep painting, though they take no input until all are read.
    std::vector<PictureRead> reloadOffThread(const QStringList& paths);

private:
    void keep(const QString& path, const QImage& image);

    double scale_;
    QCache<QString, QImage> cache_;
};
