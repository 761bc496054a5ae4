// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuArt.h"

#include "core/BakedPixels.h"

#include <QImageReader>
#include <QResource>

QSize coverPieceSize(int quarter)
{
    return quarter == 2 ? QSize(QuarterSize.width() + 1, QuarterSize.height()) : QuarterSize;
}

std::array<QImage, 4> readCoverPieces()
{
    const QImage cover = fromBakedPixels(QResource(":/art/cover.pixels").uncompressedData());
    std::array<QImage, 4> pieces;
    for (int q = 0; q < 4; ++q)
        pieces[q] = cover.copy(QRect(QuarterStart[q], coverPieceSize(q)));
    return pieces;
}

QImage readMenuPicture(qreal scale)
{
    const int made = scale <= 1 ? 1 : scale <= 2 ? 2 : 3;
    QImageReader reader(made == 1 ? QStringLiteral(":/art/menu.jpg") : QStringLiteral(":/art/menu@%1x.jpg").arg(made));
    if (scale != made)
        reader.setScaledSize((QSizeF(MenuPictureSize) * scale).toSize());
    QImage picture = reader.read();
    picture.setDevicePixelRatio(scale);
    return picture;
}
