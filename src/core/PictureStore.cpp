// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureStore.h"

#include "RegularFile.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <thread>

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

PictureRead readPicture(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path))
        return {{}, QFileInfo::exists(path) ? PictureRead::Unreadable : PictureRead::NotFound, {}};
    QuietDecoders quiet;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);  // a .jpg that is really a BMP still loads
    reader.setAutoTransform(true);
    const QSize stored = reader.size();  // from the file's header alone
    if (stored.isValid()) {
        if (qint64(stored.width()) * stored.height() > MaxPicturePixels)
            return {{}, PictureRead::TooLarge, stored};
        reader.setScaledSize(decodingSize(stored, reader.transformation()));
    }
    QImage image = reader.read();
    const PictureRead::Problem problem = image.isNull() ? PictureRead::Unreadable : PictureRead::None;
    return {std::move(image), problem, stored};
}

}  // namespace

PictureStore::PictureStore()
{
    cache_.setMaxCost(CacheBytes);
    // What one decode may allocate for its picture, in megabytes: a picture
    // of the largest size allowed, at four bytes a pixel, fits.
    QImageReader::setAllocationLimit(std::min(QImageReader::allocationLimit(), 256));
}

QImage PictureStore::picture(const QString& path)
{
    if (const QImage* kept = cache_.object(path))
        return *kept;
    return reload(path);
}

QImage PictureStore::reload(const QString& path)
{
    const QImage image = readPicture(path).image;
    keep(path, image);
    return image;
}

std::vector<PictureRead> PictureStore::reloadOffThread(const QStringList& paths)
{
    std::vector<PictureRead> reads(paths.size());
    QEventLoop waiting;
    std::thread reader([&] {
        for (qsizetype i = 0; i < paths.size(); ++i)
            reads[i] = readPicture(paths[i]);
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Without an application there is no loop to keep going: the join waits.
    if (QCoreApplication::instance())
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    reader.join();
    for (qsizetype i = 0; i < paths.size(); ++i)
        keep(paths[i], reads[i].image);
    return reads;
}

void PictureStore::keep(const QString& path, const QImage& image)
{
    cache_.insert(path, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes()));
}
