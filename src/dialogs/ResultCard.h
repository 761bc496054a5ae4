// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

class QEventLoop;
class QLabel;
class QPushButton;
class SecondClickGuard;

// One line of a result card.
struct CardLine {
    QString text;
    QString toolTip;
    QColor colour = Qt::black;
    double points = 14.25;  // the font's size; a line too long for the card is shown smaller
};

// What the three result cards share: a small window without a title bar, two
// centred lines of text and one button. The game that shows one fills in the
// lines and places it over its window; the lines keep their texts, tool-tips,
// colours and sizes until a game changes them. A card closes only through its
// button: it has no close box, and Escape does nothing, so the game always
// learns that it was pressed.
class ResultCard : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;

    void reject() override {}

    // Fills both lines.
    void setLines(const CardLine& first, const CardLine& second);

    // Places the card over the window that holds `panel`: `left` and `top`
    // px from the panel's corner, measured as a game measures them, from
    // the window's outer corner (title bar and edges included) plus the
    // panel's place inside the window. Where a game gives no place, the card
    // is centred over the window, wherever the window stands.
    void placeOver(QWidget& panel, std::optional<int> left, std::optional<int> top);

    // Shows the card until its button is pressed. Every other window of the
    // program ignores the mouse and the keys meanwhile, but unlike behind a
    // modal dialog, the window under the card still hears its close box, so
    // a teacher can end the program with a card up; the card goes with it.
    int exec() override;

protected:
    struct Layout {
        int width, height;
        QRect label1, label2;
        QString caption, toolTip;
        QRect button;
    };
    explicit ResultCard(const Layout& layout);

    // The button: hides the card.
    virtual void buttonPressed();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // `room`: the width the layout gives the line; 0 for one sized to its text.
    void setLine(QLabel& label, const CardLine& line, int room);

    std::array<int, 2> lineRoom_;  // each line's room, as laid out
    SecondClickGuard* guard_;
    QPointer<QWidget> owner_;            // the window the card was placed over
    QEventLoop* shown_ = nullptr;  // runs while exec() shows the card
};
