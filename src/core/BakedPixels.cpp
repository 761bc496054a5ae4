// SPDX-License-Identifier: GPL-3.0-or-later
#include "BakedPixels.h"

#include <cstring>

namespace {

struct Header {
    char mark[4];
    quint32 width, height;
};
constexpr char Mark[4] = {'L', 'V', 'P', 'X'};
constexpr QImage::Format BakedFormat = QImage::Format_RGB32;

}  // namespace

QByteArray bakedPixels(const QImage& picture)
{
    const QImage pixels = picture.convertToFormat(BakedFormat);
    Header header{};
    std::memcpy(header.mark, Mark, sizeof Mark);
    header.width = quint32(pixels.width());
    header.height = quint32(pixels.height());
    QByteArray baked(reinterpret_cast<const char*>(&header), sizeof header);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    for (int y = 0; y < pixels.height(); ++y)
        baked.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), rowBytes);
    return baked;
}

QImage fromBakedPixels(QByteArray baked)
{
    Header header{};
    if (baked.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, baked.constData(), sizeof header);
    const qsizetype rowBytes = qsizetype(header.width) * 4;
    if (std::memcmp(header.mark, Mark, sizeof Mark) != 0 || header.width == 0 || header.width > 16384
        || header.height == 0 || baked.size() - qsizetype(sizeof header) != rowBytes * qsizetype(header.height))
        return {};
    // The image reads the bytes where they lie and lets them go with itself.
    auto* kept = new QByteArray(std::move(baked));
    const auto* pixels = reinterpret_cast<const uchar*>(kept->constData() + sizeof header);
    return QImage(pixels, int(header.width), int(header.height), rowBytes, BakedFormat,
                  [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, kept);
}
