// SPDX-License-Identifier: GPL-3.0-or-later
#include "Squeezed.h"

#include <QLabel>

QPixmap squeezedInto(const QImage& picture, const QLabel& label)
{
    const double ratio = label.devicePixelRatio();
    // For a 100 x 80 label at ratio 1.5, the image is scaled to 150 x 120; with the ratio set
    // back, it paints at 100 x 80.
    const QSize pixels = (QSizeF(label.contentsRect().size()) * ratio).toSize();
    QImage image = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(std::move(image));
}
