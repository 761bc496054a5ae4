// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

// Shows every key pressed in a window to `preview` before the control with
// the focus sees it; a key the preview uses up goes no further.
class KeyPreview : public QObject {
public:
    KeyPreview(QWidget& window, std::function<bool(QKeyEvent&)> preview);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<bool(QKeyEvent&)> preview_;
};
