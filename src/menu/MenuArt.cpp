// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuArt.h"

QSize coverPieceSize(int quarter)
{
    return quarter == 2 ? QSize(QuarterSize.width() + 1, QuarterSize.height()) : QuarterSize;
}

std::array<QImage, 4> readCoverPieces()
{
    const QImage cover(":/art/cover.jpg");
    std::array<QImage, 4> pieces;
    for (int q = 0; q < 4; ++q)
        pieces[q] = cover.copy(QRect(QuarterStart[q], coverPieceSize(q)));
    return pieces;
}

QImage readMenuPicture()
{
    return QImage(":/art/menu.jpg");
}
