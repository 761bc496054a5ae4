// SPDX-License-Identifier: GPL-3.0-or-later
#include "JigsawPicture.h"

#include "app/Look.h"

namespace {

constexpr QSize AreaSize(252, 182);  // the picture and its border
constexpr int BlindStep = 2;
constexpr int BlindGone = 200;  // below this the blind hides nothing

// The part of a layer inside `bounds`, in picture coordinates.
QImage partOf(const QImage& layer, QRect bounds)
{
    const double scale = layer.devicePixelRatio();
    QImage part = layer.copy(QRectF(QPointF(bounds.topLeft()) * scale, QSizeF(bounds.size()) * scale).toRect());
    part.setDevicePixelRatio(scale);
    return part;
}

QLabel* layer(QWidget* parent, const QImage& image, QPoint at)
{
    QLabel* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(image));
    label->setGeometry(QRect(at, image.deviceIndependentSize().toSize()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

JigsawPicture::JigsawPicture(QWidget* parent)
    : QLabel(parent)
{
    resize(AreaSize);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundColour(this, Qt::white);
    const JigsawImages& images = jigsawImages();
    const QPoint origin = contentsRect().topLeft();
    for (int i = 0; i < PieceCount; ++i) {
        const QRect bounds = pieceBounds(i);
        Cover[i] = layer(this, partOf(images.covers[i], bounds), origin + bounds.topLeft());
    }
    // The outlines lie above the covers, so that their transparent corners
    // never hide a neighbour's green.
    for (int i = 0; i < PieceCount; ++i) {
        const QRect bounds = pieceBounds(i);
        Piece[i] = layer(this, partOf(images.outlines[i], bounds), origin + bounds.topLeft());
    }
    Jigsaw = layer(this, images.jigsaw, origin);
    Picture2 = new QWidget(this);
    Picture2->setGeometry(QRect(QPoint(0, 0), AreaSize));
    setBackgroundColour(Picture2, Qt::white);
    coverAll();
}

void JigsawPicture::coverAll()
{
    for (int i = 0; i < PieceCount; ++i) {
        Cover[i]->show();
        Piece[i]->hide();
    }
    Jigsaw->hide();
}

void JigsawPicture::openPiece(int i)
{
    Cover[i]->hide();
    Piece[i]->show();
}

bool JigsawPicture::isCovered(int i) const
{
    return !Cover[i]->isHidden();
}

void JigsawPicture::showWholePicture()
{
    Jigsaw->show();
    for (int i = 0; i < PieceCount; ++i) {
        Cover[i]->hide();
        Piece[i]->hide();
    }
}

void JigsawPicture::raiseBlind()
{
    blindTop_ = 0;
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
