// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <functional>

// A one-line box in which only its window's typing rules write: text typed
// on the keyboard, pasted with the keyboard or the middle button, or
// composed by an input method is handed to the window's `typeText`, which
// types it character by character by its rules. Keys that type nothing
// (Backspace, the arrows) edit the box as usual, unless the window's event
// filter takes them first. Nothing can be dropped on the box, dragged out of
// it or changed through a context menu.
class TypingBox : public QLineEdit {
public:
    using TypeText = std::function<void(const QString&)>;
    TypingBox(QWidget* parent, TypeText typeText);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    TypeText typeText_;
};
