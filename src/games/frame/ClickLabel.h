// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <array>
#include <functional>

// A label that answers a click on it with the left mouse button: the cards
// and word labels of the games. The second click of a double-click is no
// click of its own: its first click may have pressed a button that then
// disappeared from over the label ("Comenzar" over the cards).
//
// Without a mouse, Tab reaches it like a button, the program's focus mark
// shows that it has the focus, and Space, Enter or Return click it.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) { setFocusPolicy(Qt::StrongFocus); }
    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int key = event->key();
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && onClick && !event->isAutoRepeat())
            onClick();
        else
            QLabel::keyPressEvent(event);
    }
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

// After "Comenzar" the focus rests on the play area: Tab then goes through
// `board` in order before the bar's buttons, whose "Parar" a slip would press.
template <std::size_t N>
void tabThroughBoardFirst(QWidget* playArea, const std::array<ClickLabel*, N>& board)
{
    QWidget* before = playArea;
    for (ClickLabel* control : board) {
        QWidget::setTabOrder(before, control);
        before = control;
    }
}
