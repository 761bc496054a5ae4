// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QLineF>
#include <QPointF>
#include <array>
#include <vector>

// The gallows of "Juego del ahorcado" and the figure under its rope, drawn
// with lines, not pictures. Coordinates are pixels inside the frame's border.

// One drawn line and its width.
struct FigureLine {
    QLineF line;
    int width;
};

// The figure: the head, a circle that never moves from under the rope, and
// the lines of the face and of the seven parts that follow it.
struct FigureDrawing {
    QPointF headCentre;
    std::vector<FigureLine> face;  // the two eyes and the nose
    std::vector<FigureLine> parts;  // HangHim(0)-(6): body, legs, arms, feet
};

// The figure with its hips `hipShift` pixels right (or, when negative, left)
// of their place in the straight figure: below the neck it leans as one
// piece, so arms, legs and feet follow the body.
FigureDrawing figureDrawing(double hipShift);

// One of the five boxes under the rope. Man(0) holds the straight figure and
// shows as many of its parts as there are wrong letters; Man(1)-Man(4) hold
// the whole figure leaning 4 and 8 pixels left and 4 and 8 pixels right, the
// poses of its swing.
class ManBox : public QWidget {
    Q_OBJECT
public:
    ManBox(QWidget* parent, const QRect& place, double hipShift, int wrongGuesses);

    // What the straight figure shows after `wrongGuesses` wrong letters: the
    // head with its face at one, then one more part for each.
    void setWrongGuesses(int wrongGuesses) { wrongGuesses_ = wrongGuesses; update(); }
    int wrongGuesses() const { return wrongGuesses_; }
    double hipShift() const { return hipShift_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint place_;  // top-left corner inside the frame's border
    double hipShift_;
    int wrongGuesses_;
};

// The picture box of the game (HangmanFrame): the gallows, always shown, and
// the five boxes of the figure, hidden until a game shows them.
class Gallows : public QFrame {
    Q_OBJECT
public:
    explicit Gallows(QWidget* parent);

    // Hides the figure's boxes and parts: only the gallows remain.
    void clearFigure();

    std::array<ManBox*, 5> Man{};

protected:
    void paintEvent(QPaintEvent* event) override;
};
