// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;

// One line of a result card.
struct CardLine {
    QString text;
    QString toolTip;
    QColor colour = Qt::black;
    double points = 14.25;  // the font's size; a line too long for the card is shown smaller
};

// What the three result cards share: a small window without a title bar, two
// centred lines of text and one button. The game that shows a card fills in
// the lines; they keep their texts, tool-tips, colours and sizes until a game
// changes them. A card closes only through its button: it has no close box,
// and Escape does nothing, so the game always learns that it was pressed.
class ResultCard : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;

    void reject() override {}

    // Fills both lines.
    void setLines(const CardLine& first, const CardLine& second);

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

private:
    void setLine(QLabel& label, const CardLine& line);
};
