// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFormat.h"

#include <QByteArray>
#include <QIODevice>
#include <QImageReader>
#include <array>

namespace {

struct Signature {
    const char* start;
    const char* format;
};

constexpr std::array<Signature, 4> Signatures{{
    {"\xFF\xD8\xFF", "jpeg"},
    {"\x89PNG\r\n\x1A\n", "png"},
    {"BM", "bmp"},
    {"GIF8", "gif"},
}};

}  // namespace

void readFormatFromContent(QImageReader& reader, QIODevice& device)
{
    // Eight bytes cover the longest start in the table; peek leaves them on the device for the
    // reader.
    const QByteArray head = device.peek(8);
    for (const Signature& signature : Signatures)
        if (head.startsWith(signature.start)) {
            reader.setFormat(signature.format);
            // With the format fixed, the reader asks no other decoder, even when this one fails.
            reader.setAutoDetectImageFormat(false);
            return;
        }
    // Nothing matched: Qt finds the format from the content, not the file's suffix.
    reader.setDecideFormatFromContent(true);
}
