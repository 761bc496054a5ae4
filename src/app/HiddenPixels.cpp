// SPDX-License-Identifier: GPL-3.0-or-later
#include "HiddenPixels.h"

#include <QBackingStore>
#include <QEvent>
#include <QWidget>

HiddenPixels::HiddenPixels(QWidget& window, Clock& clock)
    : QObject(&window), window_(window), timer_(clock, KeptMs, [this] { release(); })
{
    window.installEventFilter(this);
}

bool HiddenPixels::eventFilter(QObject* watched, QEvent* event)
{
    // Only a hide the program asks for counts: a window minimised keeps its
    // picture, as the window system may show it in a preview.
    if (event->type() == QEvent::Hide && !event->spontaneous())
        timer_.start();
    else if (event->type() == QEvent::Show)
        timer_.stop();
    return QObject::eventFilter(watched, event);
}

// The picture shrinks to a pixel: at its next paint the window finds it the
// wrong size, makes it whole again and paints all of itself.
void HiddenPixels::release()
{
    timer_.stop();
    if (QBackingStore* store = window_.backingStore(); store && window_.isHidden())
        store->resize(QSize(1, 1));
}
