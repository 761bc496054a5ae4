// SPDX-License-Identifier: GPL-3.0-or-later
// Run by the build: writes a picture as the pixels the program keeps in
// memory, so that the program can show it without decoding it first.
//
//   lorvanta_bake_pixels <picture> <output>
#include "core/BakedPixels.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QImage>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);  // for the image format plugins
    if (argc != 3) {
        QTextStream(stderr) << "usage: lorvanta_bake_pixels <picture> <output>\n";
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        QTextStream(stderr) << "lorvanta_bake_pixels: cannot read " << argv[1] << '\n';
        return 1;
    }
    QSaveFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly) || !output.write(bakedPixels(picture)) || !output.commit()) {
        QTextStream(stderr) << "lorvanta_bake_pixels: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
