#include "Look.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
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

void setFaceColour(QPushButton* button, const QColor& face)
{
    const QString name = face.name();
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background: %1; color: black; border: 2px outset %2; }"
        "QPushButton:pressed { border-style: inset; }"
        "QPushButton:disabled { color: #808080; }"
        "QPushButton:focus { outline: none; border-color: %3; }")
                              .arg(name, face.lighter(115).name(), face.darker(150).name()));
}

QPushButton* makeFlatButton(QWidget* parent, const QString& caption, const QColor& face,
                            int x, int y, int width, int height, const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(x, y, width, height);
    button->setFont(font);
    setFaceColour(button, face);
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

void placeInMiddle(QWidget& window, int outerWidth, int outerHeight)
{
    window.resize(outerWidth, outerHeight);
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window.move(area.x() + (area.width() - outerWidth) / 2, area.y() + (area.height() - outerHeight) / 2);
    }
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

void centrePanel(const QWidget& window, QWidget& panel)
{
    const QSize outer = window.frameGeometry().size();
    panel.move(static_cast<int>(std::lround(outer.width() / 2.0)) - 470,
               static_cast<int>(std::lround(outer.height() / 2.0)) - 352);
}

void handOverWindowState(const QWidget& from, QWidget& to)
{
    if (from.isMaximized())
        to.setWindowState((to.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    else if (!from.isMinimized())
        to.setWindowState(Qt::WindowNoState);
}
