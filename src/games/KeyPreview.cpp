// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget& window, std::function<bool(QKeyEvent&)> preview)
    : QObject(&window), window_(window), preview_(std::move(preview))
{
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event)
{
    // A key goes to the control with the focus first, and from there on to
    // its parents: only that first delivery is previewed.
    if (event->type() == QEvent::KeyPress && window_.isVisible()) {
        QWidget* keyTarget = window_.focusWidget() ? window_.focusWidget() : &window_;
        if (watched == keyTarget && preview_(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
