// SPDX-License-Identifier: GPL-3.0-or-later
// The picture loader on any bytes saved as a word's picture: whatever Qt's
// decoders make of them, the program gets a picture that fits its frames, or
// none and the reason why; a file that claims a gigantic size is never
// decoded.
#include "FuzzSupport.h"
#include "core/PictureStore.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    startGuiQt();
    static QTemporaryDir folder;
    const QString path = folder.filePath("palabra0.jpg");
    writeFile(path, bytesOf(data, size));
    const PictureRead read = PictureStore().reloadOffThread({path}).front();
    const QImage& image = read.image;
    PROMISE(image.width() <= LargestPictureShown.width() && image.height() <= LargestPictureShown.height());
    PROMISE(image.isNull() == (read.problem != PictureRead::None));
    PROMISE(read.problem != PictureRead::TooLarge || qint64(read.claimed.width()) * read.claimed.height() > MaxPicturePixels);
    return 0;
}
