// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureStore.h"

#include "RegularFile.h"

#include <QImageReader>

namespace {

constexpr int CacheBytes = 48 * 1024 * 1024;  // about 260 pictures of 250 x 180

// Qt's decoders write warnings about damaged files ("Corrupt JPEG data") to
// the console; a damaged picture still shows what it can, and the program
// keeps the console quiet while it plays.
class QuietDecoders {
public:
    QuietDecoders() : previous_(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
    ~QuietDecoders() { qInstallMessageHandler(previous_); }
    QuietDecoders(const QuietDecoders&) = delete;
    QuietDecoders& operator=(const QuietDecoders&) = delete;

private:
    QtMessageHandler previous_;
};

// The size to decode a picture of `stored` size at, so that once turned
// upright it fits LargestPictureShown.
QSize decodingSize(QSize stored, QImageIOHandler::Transformations turn)
{
    const bool sideways = turn & QImageIOHandler::TransformationRotate90;
    const QSize box = sideways ? LargestPictureShown.transposed() : LargestPictureShown;
    if (stored.width() <= box.width() && stored.height() <= box.height())
        return stored;
    return stored.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

QImage readPicture(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path))
        return {};
    QuietDecoders quiet;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);  // a .jpg that is really a BMP still loads
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (stored.isValid())
        reader.setScaledSize(decodingSize(stored, reader.transformation()));
    return reader.read();
}

}  // namespace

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
    const QImage image = readPicture(path);
    cache_.insert(path, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
    return image;
}
