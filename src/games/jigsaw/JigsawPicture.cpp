// SPDX-License-Identifier: GPL-3.0-or-later
#include "JigsawPicture.h"

#include "app/Look.h"

#include <QPainter>

namespace {

// The area is 252 by 182 logical pixels.
constexpr QSize AreaSize(252, 182);  // the picture and its border
constexpr int BlindStep = 2;
// blindLowered becomes true once the blind's top passes 200, after 101 steps of 2 px (202), well
// below the 182-pixel area.
constexpr int BlindGone = 200;  // below this the blind hides nothing

void drawLayer(QPainter& painter, const PieceLayer& layer)
{
    painter.drawImage(layer.at, layer.image);
}

}  // namespace

JigsawPicture::JigsawPicture(QWidget* parent)
    : QFrame(parent)
{
    resize(AreaSize);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundColour(this, Qt::white);
    Picture2 = new QWidget(this);
    Picture2->setGeometry(QRect(QPoint(0, 0), AreaSize));
    setBackgroundColour(Picture2, Qt::white);
    // A new picture area starts with every piece covered and no lines.
    coverAll();
}

void JigsawPicture::setPicture(const QImage& picture)
{
    picture_ = picture;
    changed();
}

void JigsawPicture::coverAll()
{
    Cover.fill(true);
    Piece.fill(false);
    // The whole jigsaw's lines are turned off with the covers.
    Jigsaw = false;
    changed();
}

void JigsawPicture::openPiece(int i)
{
    Cover[i] = false;
    Piece[i] = true;
    changed();
}

void JigsawPicture::showWholePicture()
{
    Jigsaw = true;
    Cover.fill(false);
    Piece.fill(false);
    changed();
}

void JigsawPicture::raiseBlind()
{
    blindTop_ = 0;
    // At top 0 the blind covers the whole area.
    Picture2->move(0, blindTop_);
}

void JigsawPicture::lowerBlindStep()
{
    blindTop_ += BlindStep;
    Picture2->move(0, blindTop_);
}

bool JigsawPicture::blindLowered() const
{
    return blindTop_ > BlindGone;
}

void JigsawPicture::changed()
{
    // The cached image is dropped and composed again only at the next paint, so several changes
    // between two paints are composed once.
    shown_ = QImage();
    update();
}

void JigsawPicture::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);  // the border
    if (shown_.isNull())
        shown_ = composed();
    // The image is drawn inside the border, at the contents' top-left corner.
    QPainter(this).drawImage(contentsRect().topLeft(), shown_);
}

// The picture from the top-left corner, then the covers, the outlines above
// them (so that their transparent corners never hide a neighbour's green) and
// the jigsaw's lines, all in the layers' device pixels.
QImage JigsawPicture::composed() const
{
    const JigsawImages& images = jigsawImages();
    // The image takes the jigsaw layer's size, which is in device pixels.
    QImage image(images.jigsaw.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!picture_.isNull()) {
        const QSizeF size = picture_.deviceIndependentSize() * images.scale;
        // Smooth scaling is turned on only when the picture's device size differs from its stored
        // size.
        if (size != QSizeF(picture_.size()))
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), size), picture_);
    }
    for (int i = 0; i < PieceCount; ++i)
        if (Cover[i])
            drawLayer(painter, images.covers[i]);
    for (int i = 0; i < PieceCount; ++i)
        if (Piece[i])
            drawLayer(painter, images.outlines[i]);
    if (Jigsaw)
        painter.drawImage(0, 0, images.jigsaw);
    painter.end();
    // The device pixel ratio makes the image paint at the area's logical size.
    image.setDevicePixelRatio(images.scale);
    return image;
}
