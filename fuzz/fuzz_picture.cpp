// SPDX-License-Identifier: GPL-3.0-or-later
// The picture loader on any bytes saved as a word's picture: whatever Qt's
// decoders make of them, the program gets a picture that fits its frames, or
// none.
#include "FuzzSupport.h"
#include "core/PictureStore.h"

#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    startQt();
    static QTemporaryDir folder;
    const QString path = folder.filePath("palabra0.jpg");
    writeFile(path, bytesOf(data, size));
    const QImage image = PictureStore().reload(path);
    PROMISE(image.width() <= LargestPictureShown.width() && image.height() <= LargestPictureShown.height());
    return 0;
}
