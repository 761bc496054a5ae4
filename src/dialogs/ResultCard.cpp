// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultCard.h"

#include "app/Look.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QWindow>

namespace {

QLabel* makeLine(QWidget* face, const QRect& place, const QFont& font)
{
    QLabel* line = makeLabel(face, QString(), place.x(), place.y(), place.width(), place.height(), font);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return line;
}

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
        return true;
    default:
        return false;
    }
}

// While a card is up, the mouse and the keys reach no other window of the
// program; a click on another window brings the card to the front again.
class OnlyTheCard : public QObject {
public:
    explicit OnlyTheCard(QWidget& card) : card_(card) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isInput(event->type()) || onCard(watched))
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            card_.raise();
            card_.activateWindow();
        }
        return true;
    }

private:
    bool onCard(QObject* receiver) const
    {
        if (const auto* widget = qobject_cast<QWidget*>(receiver))
            return widget->window() == &card_;
        if (const auto* window = qobject_cast<QWindow*>(receiver))
            return window == card_.windowHandle();
        return true;
    }

    QWidget& card_;
};

}  // namespace

// The second click of a double-click on the card's button comes once the
// first has closed the card, and would press whatever lay under the button:
// "Comenzar", "Parar", "Opciones". Armed by a press on the button, it
// swallows a press that follows within the double-click time (or that the
// window system calls the second of a double-click), the double-click
// itself and their release; any later press passes and ends the watch.
class SecondClickGuard : public QObject {
public:
    using QObject::QObject;

    void arm(quint64 pressedAt)
    {
        pressedAt_ = pressedAt;
        swallowing_ = false;
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (!secondOfDoubleClick(static_cast<const QMouseEvent&>(*event))) {
                qApp->removeEventFilter(this);
                return false;
            }
            swallowing_ = true;
            return true;
        case QEvent::MouseButtonDblClick:
            swallowing_ = true;
            return true;
        case QEvent::MouseButtonRelease:
            if (!swallowing_)
                return false;  // the release of the card's own click
            qApp->removeEventFilter(this);
            return true;
        default:
            return false;
        }
    }

private:
    bool secondOfDoubleClick(const QMouseEvent& press) const
    {
        const quint64 doubleClickMs = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        return press.flags().testFlag(Qt::MouseEventCreatedDoubleClick)
               || (press.timestamp() >= pressedAt_ && press.timestamp() - pressedAt_ < doubleClickMs);
    }

    quint64 pressedAt_ = 0;
    bool swallowing_ = false;
};

ResultCard::ResultCard(const Layout& layout)
    : lineRoom_{layout.label1.width(), layout.label2.width()}, guard_(new SecondClickGuard(this))
{
    QWidget* face = makeToolWindowFace(*this, layout.width, layout.height, palette().color(QPalette::Window));
    const QFont font = comicFont(14.25);
    Label1 = makeLine(face, layout.label1, font);
    Label2 = makeLine(face, layout.label2, font);
    const QRect& b = layout.button;
    Command1 = makeFlatButton(face, layout.caption, BarButtonColour, b.x(), b.y(), b.width(), b.height(), font);
    Command1->setToolTip(layout.toolTip);
    Command1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { buttonPressed(); });
}

void ResultCard::setLines(const CardLine& first, const CardLine& second)
{
    setLine(*Label1, first, lineRoom_[0]);
    setLine(*Label2, second, lineRoom_[1]);
}

void ResultCard::setLine(QLabel& label, const CardLine& line, int room)
{
    label.setText(line.text);
    label.setToolTip(line.toolTip);
    setTextColour(&label, line.colour);
    // A long name (25 characters are allowed) is shown smaller rather than
    // cut off by the card's edge. A line sized to its text may take the
    // card's whole face; its width now is only that of the last text shown.
    constexpr int Margin = 4;
    const int face = label.parentWidget()->width() - Margin;
    label.setFont(fontFitting(line.text, comicFont(line.points), room > 0 ? qMin(room, face) : face));
}

void ResultCard::placeOver(QWidget& panel, std::optional<int> left, std::optional<int> top)
{
    owner_ = panel.window();
    const QRect outer = owner_->frameGeometry();
    const QPoint corner = outer.topLeft() + panel.mapTo(owner_, QPoint(0, 0));
    move(left ? corner.x() + *left : outer.x() + (outer.width() - width()) / 2,
         top ? corner.y() + *top : outer.y() + (outer.height() - height()) / 2);
}

int ResultCard::exec()
{
    const OnlyTheCard onlyTheCard(*this);
    if (owner_) {
        owner_->installEventFilter(this);  // its close takes the card with it
        if (owner_->windowHandle()) {
            winId();  // the card's own window, to be kept above its owner's
            windowHandle()->setTransientParent(owner_->windowHandle());
        }
    }
    setResult(0);
    show();
    raise();
    activateWindow();
    QEventLoop shown;
    shown_ = &shown;
    shown.exec(QEventLoop::DialogExec);
    shown_ = nullptr;
    if (owner_)
        owner_->removeEventFilter(this);
    return result();
}

void ResultCard::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (shown_)
        shown_->quit();
}

bool ResultCard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Command1 && event->type() == QEvent::MouseButtonPress)
        guard_->arm(static_cast<const QMouseEvent&>(*event).timestamp());
    else if (watched == owner_ && event->type() == QEvent::Close)
        hide();
    return QDialog::eventFilter(watched, event);
}

void ResultCard::buttonPressed()
{
    hide();
}
