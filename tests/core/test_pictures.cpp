// SPDX-License-Identifier: GPL-3.0-or-later
// Reading pictures: a teacher's photos of any size, damaged files, and what
// is kept in memory.
#include "core/PictureStore.h"
#include "support/StuckFifo.h"
#include "support/TestApp.h"

#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A picture of the given size, saved at path; `turn` is the orientation a
// camera writes beside the picture.
void writePicture(const QString& path, QSize size, const char* format = "JPG",
                  QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone,
                  const QColor& colour = Qt::darkCyan)
{
    // A single flat colour lets sharpAtTheInterfaceScale tell which file was read from one pixel:
    // the default dark cyan has a red channel of 0, and the red used for double-size files has
    // 255.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QImageWriter writer(path, format);
    // The orientation is stored beside the pixels, not applied to them, so the reader has to turn
    // the picture itself; the upright row expects 135x180 rather than 240x180.
    writer.setTransformation(turn);
    // On failure QVERIFY2 returns from this helper only, so the calling test goes on with whatever
    // file is, or is not, at the path.
    QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
}

// Holds every message text routed through logMessage while it is installed;
// damagedPictureLogsNothing clears it first.
QStringList messagesLogged;
void logMessage(QtMsgType, const QMessageLogContext&, const QString& text) { messagesLogged << text; }

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void fitsTheLargestFrame_data();
    void fitsTheLargestFrame();
    void sharpAtTheInterfaceScale_data();
    void sharpAtTheInterfaceScale();
    void pictureAboveTheDecodersMemoryLimit();
    void keptInMemoryOnceRead();
    void damagedPictureLogsNothing();
    void offThreadReadsSayWhy();
    void neverWaitsForAPipe();

private:
    // Shared by every test function in the class, so a file name written by two tests, such as
    // huge.jpg, is overwritten by the later one.
    QTemporaryDir folder_;
};

void TestPictures::fitsTheLargestFrame_data()
{
    QTest::addColumn<QSize>("stored");
    // Kept as an int because the data column needs a plain type; fitsTheLargestFrame turns it back
    // into Transformations.
    QTest::addColumn<int>("turn");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("shown");
    const int none = QImageIOHandler::TransformationNone;
    QTest::newRow("the program's own size") << QSize(250, 180) << none << QByteArray("JPG") << QSize(250, 180);
    QTest::newRow("smaller, as it is") << QSize(100, 50) << none << QByteArray("JPG") << QSize(100, 50);
    // Fitting 4000x3000 to the width would give 250x187.5, which is too tall; fitting to the
    // height gives 180/3000 = 0.06, so 240x180.
    QTest::newRow("a phone photo") << QSize(4000, 3000) << none << QByteArray("JPG") << QSize(240, 180);
    QTest::newRow("a wide one") << QSize(3000, 600) << none << QByteArray("JPG") << QSize(250, 50);
    QTest::newRow("a tall one") << QSize(600, 1800) << none << QByteArray("JPG") << QSize(60, 180);
    // Turned upright the photo is 3000x4000, and 180/4000 = 0.045 gives 135x180.
    QTest::newRow("a photo taken upright") << QSize(4000, 3000) << int(QImageIOHandler::TransformationRotate90)
                                           << QByteArray("JPG") << QSize(135, 180);
    // The content decides the format, not the .jpg name; 1000x720 scales exactly to 250x180.
    QTest::newRow("a big bitmap named .jpg") << QSize(1000, 720) << none << QByteArray("BMP") << QSize(250, 180);
    QTest::newRow("a PNG named .jpg") << QSize(500, 360) << none << QByteArray("PNG") << QSize(250, 180);
    QTest::newRow("a WebP named .jpg") << QSize(500, 360) << none << QByteArray("WEBP") << QSize(250, 180);
    QTest::newRow("a TIFF named .jpg") << QSize(500, 360) << none << QByteArray("TIFF") << QSize(250, 180);
}

void TestPictures::fitsTheLargestFrame()
{
    QFETCH(QSize, stored);
    QFETCH(int, turn);
    QFETCH(QByteArray, format);
    QFETCH(QSize, shown);
    const QString path = folder_.filePath("photo.jpg");
    writePicture(path, stored, format, QImageIOHandler::Transformations(turn));
    // A new store for each row, because a store keeps what it read by path and every row writes
    // the same photo.jpg.
    PictureStore store;
    QCOMPARE(store.picture(path).size(), shown);
}

void TestPictures::sharpAtTheInterfaceScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("stored");
    // Only emptiness and the word "damaged" are checked; any other text writes a red 500x360 JPEG,
    // and the size in the text is not parsed.
    QTest::addColumn<QByteArray>("doubleSize");  // what lies in "name@2x.jpg"
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("fromDoubleSize");
    const QSize own(250, 180);
    QTest::newRow("1: the ordinary file alone") << 1.0 << own << QByteArray("500x360") << own << 1.0 << false;
    QTest::newRow("2: the double-size file") << 2.0 << own << QByteArray("500x360") << QSize(500, 360) << 2.0 << true;
    // 250x180 at 1.5 needs 375x270 pixels, which are taken by shrinking the 500x360 double-size
    // file.
    QTest::newRow("1.5: it, at the size shown") << 1.5 << own << QByteArray("500x360") << QSize(375, 270) << 1.5 << true;
    // Scale 3 would need 750x540, but the double-size file has only 500x360, so that is used as it
    // is and the ratio stays 2.
    QTest::newRow("3: it, never enlarged") << 3.0 << own << QByteArray("500x360") << QSize(500, 360) << 2.0 << true;
    QTest::newRow("2: none beside it") << 2.0 << own << QByteArray() << own << 1.0 << false;
    QTest::newRow("2: a damaged one beside it") << 2.0 << own << QByteArray("damaged") << own << 1.0 << false;
    // The phone photo shows at 240x180, and twice that is 480x360, which the large file itself
    // provides without any double-size file.
    QTest::newRow("2: a phone photo") << 2.0 << QSize(4000, 3000) << QByteArray() << QSize(480, 360) << 2.0 << false;
    // 300x216 lays out at 250x180; 375x270 would need enlarging, so all 300x216 pixels are kept,
    // with a ratio of 300/250 = 1.2.
    QTest::newRow("1.5: a photo a little larger") << 1.5 << QSize(300, 216) << QByteArray() << QSize(300, 216) << 1.2
                                                  << false;
}

// Above scale 1 a picture comes in as many pixels as it covers on the
// screen, where a file has them, and still lays out at its ordinary size.
void TestPictures::sharpAtTheInterfaceScale()
{
    QFETCH(double, scale);
    QFETCH(QSize, stored);
    QFETCH(QByteArray, doubleSize);
    QFETCH(QSize, pixels);
    QFETCH(double, ratio);
    QFETCH(bool, fromDoubleSize);
    // A folder local to each row, so a double-size file from one row is never beside the picture
    // of the next.
    const QTemporaryDir folder;
    const QString path = folder.filePath("coche1.jpg");
    writePicture(path, stored);
    const QString twice = folder.filePath("coche1@2x.jpg");
    if (doubleSize == "damaged") {
        QFile file(twice);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("no picture");
    } else if (!doubleSize.isEmpty()) {
        writePicture(twice, QSize(500, 360), "JPG", QImageIOHandler::TransformationNone, Qt::red);
    }
    PictureStore store(scale);
    const QImage image = store.picture(path);
    QCOMPARE(image.size(), pixels);
    QCOMPARE(image.devicePixelRatio(), ratio);
    // The layout size at scale 1: the stored size fitted into LargestPictureShown, but never
    // larger than stored, e.g. 4000x3000 gives 240x180 and 300x216 gives 250x180.
    const QSize shown = stored.boundedTo(stored.scaled(LargestPictureShown, Qt::KeepAspectRatio));
    QCOMPARE(image.deviceIndependentSize().toSize(), shown);
    // Only the red double-size file has a red channel above 128 at the centre.
    QCOMPARE(qRed(image.pixel(image.rect().center())) > 128, fromDoubleSize);
}

void TestPictures::pictureAboveTheDecodersMemoryLimit()
{
    // Qt refuses to decode a picture whose full size needs more memory than
    // its limit; read at the size shown, it needs far less. The limit is
    // lowered here so that a small file shows it.
    const QString path = folder_.filePath("huge.jpg");
    writePicture(path, QSize(2000, 1500));
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(4);  // megabytes; the full picture needs 12
    PictureStore store;
    const QImage image = store.picture(path);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // the lowered limit for later tests.
    QImageReader::setAllocationLimit(limit);
    // 2000x1500 fitted into 250x180 gives 180/1500 = 0.12, so 240x180.
    QCOMPARE(image.size(), QSize(240, 180));
}

void TestPictures::keptInMemoryOnceRead()
{
    const QString path = folder_.filePath("kept.jpg");
    // 250/3000 of 2000 is 166.67, which becomes 166.
    writePicture(path, QSize(3000, 2000));
    PictureStore store;
    QVERIFY(!store.picture(path).isNull());
    QVERIFY(QFile::remove(path));
    QCOMPARE(store.picture(path).size(), QSize(250, 166));  // from memory
    // reload goes back to the file, which is gone, so it gives a null image even though the kept
    // copy exists.
    QVERIFY(store.reload(path).isNull());
}

void TestPictures::damagedPictureLogsNothing()
{
    const QString path = folder_.filePath("cut.jpg");
    writePicture(path, QSize(250, 180));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Cutting away the second half leaves a JPEG whose data ends early.
    QVERIFY(file.resize(file.size() / 2));
    file.close();

    messagesLogged.clear();
    // Installed before the store is made, so any warning from decoding lands in messagesLogged
    // instead of on the console.
    const QtMessageHandler before = qInstallMessageHandler(logMessage);
    PictureStore store;
    store.picture(path);
    // Shows that the handler was really collecting during the read; an empty list alone could mean
    // that nothing was caught at all.
    qWarning("the test's own message still arrives");
    qInstallMessageHandler(before);
    QCOMPARE(messagesLogged, QStringList{"the test's own message still arrives"});
}

// Read off the window's thread, each picture says why it is missing.
void TestPictures::offThreadReadsSayWhy()
{
    const QString good = folder_.filePath("good.jpg");
    writePicture(good, QSize(500, 360));
    const QString text = folder_.filePath("text.jpg");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    const QString huge = folder_.filePath("huge.jpg");
    QFile claiming(huge);
    QVERIFY(claiming.open(QIODevice::WriteOnly));
    claiming.write(jpegClaiming(QSize(8000, 7000)));  // 56 megapixels
    claiming.close();
    PictureStore store;
    const std::vector<PictureRead> reads =
        store.reloadOffThread({good, folder_.filePath("missing.jpg"), text, folder_.path(), huge});
    QCOMPARE(reads.size(), 5u);
    QCOMPARE(reads[0].image.size(), QSize(250, 180));
    QCOMPARE(reads[0].problem, PictureRead::None);
    QCOMPARE(reads[1].problem, PictureRead::NotFound);
    QCOMPARE(reads[2].problem, PictureRead::Unreadable);
    QCOMPARE(reads[3].problem, PictureRead::Unreadable);  // a folder
    QCOMPARE(reads[4].problem, PictureRead::TooLarge);
    QCOMPARE(reads[4].claimed, QSize(8000, 7000));
    QVERIFY(reads[4].image.isNull());
    QCOMPARE(store.picture(good).size(), QSize(250, 180));  // kept, as reload keeps it
}

void TestPictures::neverWaitsForAPipe()
{
    StuckFifo fifo(folder_.filePath("pipe0.jpg"));
    QVERIFY(fifo.created());
    PictureStore store;
    // The path is a FIFO; the store must give a null picture, and readerWasStuck confirms
    // afterwards that nothing waited on it.
    QVERIFY(store.picture(folder_.filePath("pipe0.jpg")).isNull());
    QVERIFY(!fifo.readerWasStuck());
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
