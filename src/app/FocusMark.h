// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// A thick black outline, edged in white, round the control that has the
// keyboard's focus: on a projector a class sees where Space and Enter will
// act, on any window colour. One mark serves the whole program; it follows
// the focus from control to control and window to window, and it is drawn
// at the interface's scale like everything else.
class FocusMark : public QObject {
    Q_OBJECT
public:
    // How far the outline reaches out from the control's edge.
    static constexpr int Reach = 6;

    FocusMark();
    ~FocusMark() override;

    // The outline, while it is round a control; nothing otherwise.
    QWidget* outline() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> marked_;
    QMetaObject::Connection markedGoes_;
    // Lives among the marked control's siblings, so that it is drawn over
    // them and moves with them; a parent that goes takes it along.
    QPointer<QWidget> outline_;
};
