// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Clock.h"

#include <QObject>

class QWidget;

// Every window keeps a picture of itself as large as the window (2.6 MB at
// 1x, four times that at 2x), so that it shows again at once when it was
// hidden. A class that has played every game would have them all held, most
// of the program's memory: a window the program has hidden for `KeptMs`
// gives its picture back, and paints itself anew when it is next shown. A
// window shown again before then, as a game played once more straight
// away, is still instant.
class HiddenPixels : public QObject {
    Q_OBJECT
public:
    static constexpr int KeptMs = 30000;

    // Watches `window`, and goes with it.
    HiddenPixels(QWidget& window, Clock& clock);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void release();

    QWidget& window_;
    Timer timer_;
};
