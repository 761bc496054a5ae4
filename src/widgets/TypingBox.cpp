// SPDX-License-Identifier: GPL-3.0-or-later
#include "TypingBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TypingBox::TypingBox(QWidget* parent, TypeText typeText) : QLineEdit(parent), typeText_(std::move(typeText))
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void TypingBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        typeText_(QGuiApplication::clipboard()->text());
        return;
    }
    // A shortcut's text is a control code (Ctrl+A is 0x01): it types nothing.
    const QString text = event->text();
    if (!text.isEmpty() && text.front().isPrint()) {
        typeText_(text);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// The middle button pastes the selection where it places the caret.
void TypingBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        if (QGuiApplication::clipboard()->supportsSelection() && isEnabled())
            typeText_(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// A letter composed with a dead key or an input method arrives whole; the
// box shows what is still being composed as usual.
void TypingBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent composing(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&composing);
    typeText_(committed);
}
