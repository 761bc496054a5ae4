// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureStore.h"

#include "PictureFormat.h"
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

// The file beside `path` that holds the same picture at twice its size:
// "coche1@2x.jpg" beside "coche1.jpg".
QString doubleSizePath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.isEmpty() ? path + "@2x" : path.chopped(suffix.size() + 1) + "@2x." + suffix;
}

// How to decode a picture of `stored` pixels, `ratio` of them to one of the
// ordinary picture's: at the size that, turned upright, fits
// LargestPictureShown times `scale` (never more than it has), and with the
// device pixel ratio that makes it as large as it is shown.
struct Decoding {
    QSize pixels;
    double ratio;
};
Decoding decoding(QSize stored, double ratio, double scale, QImageIOHandler::Transformations turn)
{
    const bool sideways = turn & QImageIOHandler::TransformationRotate90;
    const QSize box = sideways ? LargestPictureShown.transposed() : LargestPictureShown;
    QSize shown = (QSizeF(stored) / ratio).toSize();
    if (shown.width() > box.width() || shown.height() > box.height())
        shown = shown.scaled(box, Qt::KeepAspectRatio);
    shown = shown.expandedTo(QSize(1, 1));
    const QSize sharp = (QSizeF(shown) * scale).toSize();
    if (sharp.width() <= stored.width() && sharp.height() <= stored.height())
        return {sharp, scale};
    return {stored, double(stored.width()) / shown.width()};
}

// Reads the file at path, whose pixels are `ratio` to one of the ordinary
// picture's.
PictureRead readFile(const QString& path, double ratio, double scale)
{
    QFile file;
    if (!openRegularFile(file, path))
        return {{}, QFileInfo::exists(path) ? PictureRead::Unreadable : PictureRead::NotFound, {}};
    QuietDecoders quiet;
    QImageReader reader(&file);
    readFormatFromContent(reader, file);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();  // from the file's header alone
    Decoding decode{stored, ratio};
    if (stored.isValid()) {
        if (qint64(stored.width()) * stored.height() > MaxPicturePixels)
            return {{}, PictureRead::TooLarge, stored};
        decode = decoding(stored, ratio, scale, reader.transformation());
        reader.setScaledSize(decode.pixels);
    }
    QImage image = reader.read();
    if (image.isNull())
        return {{}, PictureRead::Unreadable, stored};
    if (decode.ratio != 1)
        image.setDevicePixelRatio(decode.ratio);
    return {std::move(image), PictureRead::None, stored};
}

// The picture at path, from its double-size file where the scale is above 1
// and that file reads, else from its own.
PictureRead readPicture(const QString& path, double scale)
{
    if (scale > 1) {
        PictureRead sharp = readFile(doubleSizePath(path), 2, scale);
        if (sharp.problem == PictureRead::None)
            return sharp;
    }
    return readFile(path, 1, scale);
}

}  // namespace

PictureStore::PictureStore(double scale)
    : scale_(scale)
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
    const QImage image = readPicture(path, scale_).image;
    keep(path, image);
    return image;
}

std::vector<PictureRead> PictureStore::reloadOffThread(const QStringList& paths)
{
    std::vector<PictureRead> reads(paths.size());
    QEventLoop waiting;
    std::thread reader([&] {
        for (qsizetype i = 0; i < paths.size(); ++i)
            reads[i] = readPicture(paths[i], scale_);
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
