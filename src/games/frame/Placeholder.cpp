// SPDX-License-Identifier: GPL-3.0-or-later
#include "Placeholder.h"

#include <QPainter>
#include <QPolygon>

QImage placeholderPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xD8, 0xD8, 0xD8));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A framed landscape: a hill and a sun, drawn in the middle of the card.
    const int w = size.width() / 2;
    // The drawn frame is half the card in each direction, centred. For 250 x 180, w = 125 and h =
    // 90, so the frame sits at (62, 45).
    const int h = size.height() / 2;
    const QRect frame((size.width() - w) / 2, (size.height() - h) / 2, w, h);
    // The pen is at least 2 px wide; w / 40 gives 3 px for w = 125.
    painter.setPen(QPen(QColor(0x90, 0x90, 0x90), qMax(2, w / 40)));
    painter.setBrush(QColor(0xEE, 0xEE, 0xEE));
    painter.drawRect(frame);
    painter.setBrush(QColor(0xA8, 0xA8, 0xA8));
    painter.setPen(Qt::NoPen);
    // The hill's points are fractions of w and h, so the drawing scales with the card.
    const QPolygon hill({frame.bottomLeft() - QPoint(-2, 1),
                         QPoint(frame.left() + w * 2 / 5, frame.top() + h / 2),
                         QPoint(frame.left() + w * 3 / 5, frame.top() + h * 3 / 4),
                         QPoint(frame.left() + w * 3 / 4, frame.top() + h * 3 / 5),
                         frame.bottomRight() - QPoint(1, 1)});
    painter.drawPolygon(hill);
    // The sun's diameter is at least 4 px, 18 px for h = 90. It is drawn with radius sun / 2,
    // three quarters across the frame and a quarter down.
    const int sun = qMax(4, h / 5);
    painter.drawEllipse(QPoint(frame.left() + w * 3 / 4, frame.top() + h / 4), sun / 2, sun / 2);
    return image;
}
