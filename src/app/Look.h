// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

class QPushButton;
class QLabel;
class QWidget;

// The look shared by every window: fonts, flat coloured buttons, labels and
// the centred panel that holds a window's controls.

// Registers free substitutes for the fonts the windows ask for by name.
void installFontSubstitutes();

// A font of the given family and point size, pinned to its size at 96 dpi so
// that every screen shows the same layout.
QFont fontOf(const QString& family, double points, bool bold = false);
QFont comicFont(double points, bool bold = false);
// `font`, made smaller a pixel at a time until `text` fits `width` px.
QFont fontFitting(const QString& text, QFont font, int width);
// The widest of `lines` in `font`.
QString widestOf(const QStringList& lines, const QFont& font);
// Shows `text` in `label` at `font`, or smaller where the text would
// otherwise be cut at the label's edges: a teacher's words may be long.
void showFitted(QLabel& label, const QString& text, const QFont& font);

inline const QColor BarButtonColour{0x00, 0xC0, 0xC0};  // the buttons of the windows and the set-up dialogs
inline const QColor DialogColour{0xE0, 0xE0, 0xE0};     // the set-up dialogs' face

// A flat button of one face colour with black text. Enter and Return press
// it while it has the focus, as Space does: every button of the program is
// made here, so every focused button answers Enter.
QPushButton* makeFlatButton(QWidget* parent, const QString& caption, const QColor& face,
                            int x, int y, int width, int height, const QFont& font);

// A transparent label with the given text colour.
QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, int width, int height,
                  const QFont& font, const QColor& colour = Qt::black);
void setTextColour(QLabel* label, const QColor& colour);

void setBackgroundColour(QWidget* widget, const QColor& colour);

// A single black border round a label on the system window colour: the
// picture frames, word labels and score boxes of the games.
void giveBorder(QLabel& label);

// Gives a window its size and places it in the middle of the screen.
void placeInMiddle(QWidget& window, int width, int height);

// The menu and the game windows: the size is the outer size, title bar and
// edges included once a window manager has framed the window, and the least
// size the window can be dragged to.
void placeMainWindow(QWidget& window, int outerWidth, int outerHeight);

// A command button of a game window: #00C0C0, "Comic Sans MS" 14.25.
QPushButton* makeCommandButton(QWidget* parent, const QString& caption, const QString& toolTip, const QRect& place);

// Makes a window without a title bar, kept out of the task bar, with the thin
// raised edge of a tool window round a face of the given colour, placed in the
// middle of the screen. Returns the face: controls go on it, at positions
// measured from inside the edge.
QWidget* makeToolWindowFace(QWidget& window, int outerWidth, int outerHeight, const QColor& colour);

// Keeps a window's panel centred: top = half the outer height - 352, left =
// half the outer width - 470, halves rounded to the nearest pixel.
void centrePanel(const QWidget& window, QWidget& panel);

// Gives `to` the window state of `from`: full screen, maximised or normal; a
// minimised `from` leaves `to` as it is.
void handOverWindowState(const QWidget& from, QWidget& to);
