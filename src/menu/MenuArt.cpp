// SPDX-License-Identifier: GPL-3.0-or-later
#include "MenuArt.h"

#include "core/BakedPixels.h"

#include <QImageReader>
#include <QResource>
#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

const QString CoverPixels = QStringLiteral(":/art/cover.pixels");

// The part of `picture` within `area`, read where the picture's pixels lie:
// nothing is copied. It keeps the picture for as long as it lives.
QImage partOf(const QImage& picture, const QRect& area)
{
    // A heap copy shares the picture's pixels and keeps them alive; the cleanup function passed
    // below deletes it once the returned image is destroyed.
    auto* kept = new QImage(picture);
    // depth() counts bits, so the offset is in bytes: at x 464 in a 32-bit picture the piece
    // begins 1856 bytes into the row.
    const uchar* first = kept->constScanLine(area.y()) + qsizetype(area.x()) * kept->depth() / 8;
    return QImage(first, area.width(), area.height(), kept->bytesPerLine(), kept->format(),
                  [](void* picture) { delete static_cast<QImage*>(picture); }, kept);
}

}  // namespace

QSize coverPieceSize(int quarter)
{
    return quarter == 2 ? QSize(QuarterSize.width() + 1, QuarterSize.height()) : QuarterSize;
}

std::array<QImage, 4> readCoverPieces()
{
    const QImage cover = fromBakedPixels(QResource(CoverPixels).uncompressedData());
    std::array<QImage, 4> pieces;
    // When the baked data give no image, all four pieces stay null.
    if (!cover.isNull())
        for (int q = 0; q < 4; ++q)
            pieces[q] = partOf(cover, QRect(QuarterStart[q], coverPieceSize(q)));
    return pieces;
}

void releaseCoverPixels()
{
#ifdef Q_OS_LINUX
    // Only whole pages: the ones at the ends may hold other bytes.
    const QResource cover(CoverPixels);
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(cover.data());
    const std::uintptr_t first = (start + page - 1) / page * page;
    // With 4096-byte pages and data at address 5000 that are 20000 bytes long, first rounds up to
    // 8192 and end down to 24576, so 16384 bytes (four whole pages) are released.
    const std::uintptr_t end = (start + static_cast<std::uintptr_t>(cover.size())) / page * page;
    if (cover.isValid() && end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#endif
}

QImage readMenuPicture(qreal scale)
{
    const int made = scale <= 1 ? 1 : scale <= 2 ? 2 : 3;
    QImageReader reader(made == 1 ? QStringLiteral(":/art/menu.jpg") : QStringLiteral(":/art/menu@%1x.jpg").arg(made));
    if (scale != made)
        reader.setScaledSize((QSizeF(MenuPictureSize) * scale).toSize());
    QImage picture = reader.read();
    // With this ratio Qt draws the larger bitmap at the logical MenuPictureSize.
    picture.setDevicePixelRatio(scale);
    return picture;
}
