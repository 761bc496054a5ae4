// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuArt.h"

QSize coverPieceSize(int quarter)
{
    return quarter == 2 ? QSize(QuarterSize.width() + 1, QuarterSize.height()) : QuarterSize;
}

MenuArt readMenuArt()
{
    MenuArt art;
    art.menu = QImage(":/art/menu.jpg");
    const QImage cover(":/art/cover.jpg");
    for (int q = 0; q < 4; ++q)
        art.coverPieces[q] = cover.copy(QRect(QuarterStart[q], coverPieceSize(q)));
    return art;
}
