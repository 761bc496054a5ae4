// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QFontMetrics>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

void installFontSubstitutes()
{
    QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
}

QFont fontOf(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

QFont comicFont(double points, bool bold)
{
    return fontOf("Comic Sans MS", points, bold);
}

QFont fontFitting(const QString& text, QFont font, int width)
{
    constexpr int Smallest = 8;
    while (font.pixelSize() > Smallest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QString widestOf(const QStringList& lines, const QFont& font)
{
    const QFontMetrics metrics(font);
    QString widest;
    for (const QString& line : lines)
        if (metrics.horizontalAdvance(line) > metrics.horizontalAdvance(widest))
            widest = line;
    return widest;
}

void showFitted(QLabel& label, const QString& text, const QFont& font)
{
    constexpr int Padding = 2;  // on each side, so that no letter touches the edge
    label.setFont(fontFitting(text, font, label.contentsRect().width() - 2 * Padding));
    label.setText(text);
}

namespace {

// Presses a button on Enter or Return while it has the focus, as dialogs do.
class EnterPresses : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return QObject::eventFilter(watched, event);
        static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

// Draws the flat buttons: a face of one colour within a raised edge two
// pixels wide, lit from the top left, that sinks while the button is held
// down and darkens while it has the focus. One style serves every flat
// button, each of its own colour: its palette's Button colour. A style sheet
// would draw the same, but Qt parses it and keeps a style for every button
// that carries one, some 40 kB a button.
class FlatButtonStyle : public QProxyStyle {
public:
    static constexpr int Edge = 2;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (element != CE_PushButton || !button)
            return QProxyStyle::drawControl(element, option, painter, widget);
        drawFace(*button, *painter);
        // The focus is shown by the edge's colour and the program's focus mark.
        QStyleOptionButton label = *button;
        label.rect = button->rect.adjusted(Edge, Edge, -Edge, -Edge);
        proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
    }

private:
    static void drawFace(const QStyleOptionButton& button, QPainter& painter)
    {
        const QColor face = button.palette.color(QPalette::Button);
        // On whole eight-bit steps, so that its lit side comes out as it always has.
        const QColor edge((button.state & State_HasFocus ? face.darker(150) : face.lighter(115)).rgb());
        const bool sunk = button.state & (State_Sunken | State_On);
        const QColor lit = edge.lighter(), shaded = edge;
        const QRectF r = button.rect;
        const QPointF outer[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
        const QPointF inner[4] = {outer[0] + QPointF(Edge, Edge), outer[1] + QPointF(-Edge, Edge),
                                  outer[2] + QPointF(-Edge, -Edge), outer[3] + QPointF(Edge, -Edge)};
        painter.save();
        painter.fillRect(button.rect, face);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Each side a trapezium from one corner to the next, meeting its
        // neighbours on the diagonals, where the top and the left lie over the others.
        enum Corner { TopLeft, TopRight, BottomRight, BottomLeft };
        const auto side = [&](Corner from, Corner to, const QColor& colour) {
            painter.setBrush(colour);
            painter.drawPolygon(QPolygonF({outer[from], outer[to], inner[to], inner[from]}));
        };
        side(BottomRight, BottomLeft, sunk ? lit : shaded);
        side(TopRight, BottomRight, sunk ? lit : shaded);
        side(BottomLeft, TopLeft, sunk ? shaded : lit);
        side(TopLeft, TopRight, sunk ? shaded : lit);
        painter.restore();
    }
};

FlatButtonStyle& flatButtonStyle()
{
    static QPointer<FlatButtonStyle> style;
    if (!style) {
        style = new FlatButtonStyle;
        style->setParent(qApp);  // goes with the application
    }
    return *style;
}

void setFaceColour(QPushButton* button, const QColor& face)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    button->setPalette(palette);
    button->setStyle(&flatButtonStyle());
}

}  // namespace

QPushButton* makeFlatButton(QWidget* parent, const QString& caption, const QColor& face,
                            int x, int y, int width, int height, const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(x, y, width, height);
    button->setFont(font);
    setFaceColour(button, face);
    button->installEventFilter(new EnterPresses(button));
    return button;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height,
                  const QFont& font, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, width, height);
    label->setFont(font);
    setTextColour(label, colour);
    return label;
}

void setBackgroundColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

namespace {

void moveToMiddle(QWidget& window, QSize outer)
{
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // On a screen smaller than the window the title bar stays within
        // reach: the window hangs over the right and the bottom instead.
        const QRect usable = screen->availableGeometry();
        window.move(std::max(usable.x(), area.x() + (area.width() - outer.width()) / 2),
                    std::max(usable.y(), area.y() + (area.height() - outer.height()) / 2));
    }
}

// A window's size is set on its inside, but its outer size counts the
// title bar and edges that a window manager adds once it shows the window.
// When those are first known, the window takes the outer size and the place
// in the middle it was meant to have, and keeps that size as its least.
class OuterSizeKeeper : public QObject {
    Q_OBJECT
public:
    OuterSizeKeeper(QWidget& window, QSize outer) : QObject(&window), outer_(outer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            fitFrame(static_cast<QWidget&>(*watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void fitFrame(QWidget& window)
    {
        const QSize decoration = window.frameGeometry().size() - window.size();
        if (decoration == QSize(0, 0))
            return;
        window.removeEventFilter(this);
        const QSize inner = outer_ - decoration;
        window.setMinimumSize(inner);
        if (window.windowState() == Qt::WindowNoState) {
            window.resize(inner);
            moveToMiddle(window, outer_);
        }
        deleteLater();
    }

    QSize outer_;
};


}  // namespace

void giveBorder(QLabel& label)
{
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setLineWidth(1);
    setBackgroundColour(&label, QApplication::palette().color(QPalette::Base));
}

void placeInMiddle(QWidget& window, int width, int height)
{
    window.resize(width, height);
    moveToMiddle(window, {width, height});
}

void placeMainWindow(QWidget& window, int outerWidth, int outerHeight)
{
    const QSize outer(outerWidth, outerHeight);
    window.setMinimumSize(outer);
    placeInMiddle(window, outerWidth, outerHeight);
    window.installEventFilter(new OuterSizeKeeper(window, outer));
}

QPushButton* makeCommandButton(QWidget* parent, const QString& caption, const QString& toolTip, const QRect& place)
{
    QPushButton* button = makeFlatButton(parent, caption, BarButtonColour, place.x(), place.y(), place.width(),
                                         place.height(), comicFont(14.25));
    button->setToolTip(toolTip);
    return button;
}

QWidget* makeToolWindowFace(QWidget& window, int outerWidth, int outerHeight, const QColor& colour)
{
    constexpr int Edge = 3;  // two lines of raised edge and one of the face's colour
    window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    window.setFixedSize(outerWidth, outerHeight);
    setBackgroundColour(&window, colour);
    auto* edge = new QFrame(&window);
    edge->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    edge->setGeometry(0, 0, outerWidth, outerHeight);
    auto* face = new QWidget(&window);
    face->setGeometry(Edge, Edge, outerWidth - 2 * Edge, outerHeight - 2 * Edge);
    placeInMiddle(window, outerWidth, outerHeight);
    return face;
}

namespace {

void placePanel(const QWidget& window, QWidget& panel)
{
    const QSize outer = window.frameGeometry().size();
    panel.move(static_cast<int>(std::lround(outer.width() / 2.0)) - 470,
               static_cast<int>(std::lround(outer.height() / 2.0)) - 352);
}

}  // namespace

void centrePanel(const QWidget& window, QWidget& panel)
{
    placePanel(window, panel);
    // The window system may hand over a maximised window's new size while Qt
    // still holds the frame of the normal window (its edges and taller title
    // bar): the panel then lands a few pixels off. Once the event is handled
    // the new frame is known, and the panel is placed again.
    QTimer::singleShot(0, &panel, [&window, &panel] { placePanel(window, panel); });
}

void handOverWindowState(const QWidget& from, QWidget& to)
{
    if (from.isMinimized())
        return;
    constexpr Qt::WindowStates handedOn = Qt::WindowMaximized | Qt::WindowFullScreen;
    to.setWindowState((to.windowState() & ~(handedOn | Qt::WindowMinimized)) | (from.windowState() & handedOn));
}

#include "Look.moc"
