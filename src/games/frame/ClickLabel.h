#pragma once

#include <QLabel>
#include <QMouseEvent>
#include <functional>

// A label that answers a click on it with the left mouse button: the cards
// and word labels of the games.
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
    }
};
