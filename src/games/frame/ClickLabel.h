// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <functional>

// A label that answers a click on it with the left mouse button: the cards
// and word labels of the games. The second click of a double-click is no
// click of its own: its first click may have pressed a button that then
// disappeared from over the label ("Comenzar" over the cards).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        secondOfDoubleClick_ = false;
        QLabel::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QLabel::mouseDoubleClickEvent(event);  // passes it on as a press
        secondOfDoubleClick_ = true;
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        const bool counts = !secondOfDoubleClick_;
        secondOfDoubleClick_ = false;
        if (counts && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
    }

private:
    bool secondOfDoubleClick_ = false;
};
