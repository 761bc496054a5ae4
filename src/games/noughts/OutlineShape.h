// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QWidget>

// A rectangle outline in one colour, drawn inside its bounds and see-through
// within: it flashes round a square of the board while a move is made.
class OutlineShape : public QWidget {
    Q_OBJECT
public:
    OutlineShape(QWidget* parent, const QRect& bounds, int lineWidth) : QWidget(parent), lineWidth_(lineWidth)
    {
        setGeometry(bounds);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void setColour(const QColor& colour)
    {
        colour_ = colour;
        update();
    }
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int half = lineWidth_ / 2;
        painter.setPen(QPen(colour_, lineWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(rect().adjusted(half, half, -half - 1, -half - 1));
    }

private:
    int lineWidth_;
    QColor colour_;
};
