// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures baked into pixels by the build and read back by the program.
#include "core/BakedPixels.h"

#include <QTest>

class TestBakedPixels : public QObject {
    Q_OBJECT
private slots:
    void readBackAsBaked();
    void damagedBytesGiveNoPicture_data();
    void damagedBytesGiveNoPicture();
};

namespace {

// An odd size, so that rows are not padded to a round width.
QImage sample()
{
    QImage picture(7, 5, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixelColor(x, y, QColor(x * 30, y * 50, (x + y) * 10));
    return picture;
}

}  // namespace

void TestBakedPixels::readBackAsBaked()
{
    const QImage read = fromBakedPixels(bakedPixels(sample()));
    QCOMPARE(read.size(), QSize(7, 5));
    QCOMPARE(read.convertToFormat(QImage::Format_RGB888), sample());
}

void TestBakedPixels::damagedBytesGiveNoPicture_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray baked = bakedPixels(sample());
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("header only") << baked.left(12);
    QTest::newRow("a pixel short") << baked.chopped(4);
    QTest::newRow("a pixel over") << baked + QByteArray(4, '\0');
    QTest::newRow("another mark") << QByteArray(baked).replace(0, 1, "X");
}

void TestBakedPixels::damagedBytesGiveNoPicture()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(fromBakedPixels(bytes).isNull());
}

QTEST_GUILESS_MAIN(TestBakedPixels)
#include "test_baked_pixels.moc"
