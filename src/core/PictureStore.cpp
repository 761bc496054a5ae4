// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureStore.h"

#include <QImageReader>

namespace {
constexpr int CacheBytes = 48 * 1024 * 1024;  // about 260 pictures of 250 x 180
}

PictureStore::PictureStore()
{
    cache_.setMaxCost(CacheBytes);
}

QImage PictureStore::picture(const QString& path)
{
    if (const QImage* kept = cache_.object(path))
        return *kept;
    return reload(path);
}

QImage PictureStore::reload(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);  // a .jpg that is really a BMP still loads
    const QImage image = reader.read();
    cache_.insert(path, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
    return image;
}
