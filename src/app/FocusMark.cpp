// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusMark.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

constexpr int Edge = 1;   // the white line on either side of the black
constexpr int Black = 3;  // the black line itself

// The outline's own widget: clicks go through it to what lies below.
class Outline : public QWidget {
public:
    explicit Outline(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Each ring is an unfilled frame, drawn as the four bands of a rect
        // minus its inside so that the control itself stays untouched.
        const auto ring = [&painter](const QRect& outer, int width, const QColor& colour) {
            QRegion band(outer);
            band -= QRegion(outer.adjusted(width, width, -width, -width));
            for (const QRect& r : band)
                painter.fillRect(r, colour);
        };
        const QRect all = rect();
        ring(all, Edge, Qt::white);
        ring(all.adjusted(Edge, Edge, -Edge, -Edge), Black, Qt::black);
        ring(all.adjusted(Edge + Black, Edge + Black, -Edge - Black, -Edge - Black), Edge, Qt::white);
    }
};

// A control a person moves to with Tab. A bare panel that holds the focus
// between moves (a game's play area) is no control, and neither is a
// picture that takes the focus only from a click.
bool isMarked(const QWidget* w)
{
    return w && w->isVisible() && !w->isWindow() && w->parentWidget() && (w->focusPolicy() & Qt::TabFocus)
           && w->metaObject() != &QWidget::staticMetaObject;
}

}  // namespace

FocusMark::FocusMark()
{
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(application, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

FocusMark::~FocusMark()
{
    delete outline_;
}

QWidget* FocusMark::outline() const
{
    return outline_ && outline_->isVisibleTo(outline_->parentWidget()) ? outline_.data() : nullptr;
}

void FocusMark::follow(QWidget* focused)
{
    if (marked_)
        marked_->removeEventFilter(this);
    disconnect(markedGoes_);
    marked_ = isMarked(focused) ? focused : nullptr;
    if (!marked_) {
        if (outline_)
            outline_->hide();
        return;
    }
    marked_->installEventFilter(this);
    markedGoes_ = connect(marked_, &QObject::destroyed, this, [this] {
        if (outline_)
            outline_->hide();
    });
    if (outline_ && outline_->parentWidget() != marked_->parentWidget())
        delete outline_;
    if (!outline_)
        outline_ = new Outline(marked_->parentWidget());
    place();
}

void FocusMark::place()
{
    if (!marked_->isVisible()) {
        outline_->hide();
        return;
    }
    // A control at its panel's edge (the top row of cards) has its outline
    // drawn over its own edge there: outside it would be cut off unseen.
    const QRect around = marked_->geometry().adjusted(-Reach, -Reach, Reach, Reach);
    outline_->setGeometry(around.intersected(marked_->parentWidget()->rect()));
    outline_->raise();
    outline_->show();
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == marked_ && outline_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            place();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
