// SPDX-License-Identifier: GPL-3.0-or-later
#include "Gallows.h"

#include "HangmanRules.h"
#include "app/Look.h"

#include <QPainter>
#include <cmath>

namespace {

const QColor FigureColour{0x00, 0x00, 0xFF};
constexpr int GallowsWidth = 8;
constexpr int RopeWidth = 5;
constexpr int PartWidth = 3;
constexpr int FaceWidth = 1;
constexpr double HeadDiameter = 25;

// Base, post, beam and brace, then the rope.
const FigureLine GallowsLines[] = {
    {{16, 168, 224, 168}, GallowsWidth},
    {{40, 16, 40, 168}, GallowsWidth},
    {{40, 16, 144, 16}, GallowsWidth},
    {{80, 16, 40, 56}, GallowsWidth},
    {{136, 16, 136, 40}, RopeWidth},
};

// The straight figure inside Man(0), whose corner lies at 96,42.
constexpr QPointF StraightCorner{96, 42};
constexpr QPointF HeadCentre{40, 12};
constexpr QPointF Neck{40, 24};
constexpr QLineF Face[] = {{34, 12, 38, 12}, {43, 12, 47, 12}, {40, 14, 40, 18}};
constexpr QLineF Parts[] = {
    {40, 24, 40, 64},   // body
    {40, 64, 16, 104},  // left leg
    {64, 104, 40, 64},  // right leg
    {40, 40, 0, 48},    // left arm
    {80, 48, 40, 40},   // right arm
    {16, 104, 0, 96},   // left foot
    {80, 96, 64, 104},  // right foot
};
constexpr double BodyLength = 40;  // from the neck to the hips

struct Pose {
    QRect box;
    double hipShift;
};

// Man(0) stands straight; Man(1)-(4) lean 4 and 8 pixels left, then right.
constexpr Pose Poses[] = {
    {{96, 42, 89, 107}, 0},
    {{80, 42, 105, 115}, -4},
    {{80, 42, 105, 115}, -8},
    {{96, 42, 105, 115}, 4},
    {{96, 42, 105, 115}, 8},
};

void drawLine(QPainter& painter, const FigureLine& line, const QColor& colour)
{
    painter.setPen(QPen(colour, line.width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line.line);
}

}  // namespace

FigureDrawing figureDrawing(double hipShift)
{
    // Below the neck the figure turns as one piece about the neck, by the
    // angle that carries the hips hipShift pixels sideways.
    const double sine = hipShift / BodyLength;
    const double cosine = std::sqrt(1 - sine * sine);
    const QPointF neck = StraightCorner + Neck;
    const auto lean = [&](QPointF p) {
        const QPointF d = StraightCorner + p - neck;
        return neck + QPointF(d.x() * cosine + d.y() * sine, -d.x() * sine + d.y() * cosine);
    };

    FigureDrawing figure{StraightCorner + HeadCentre, {}, {}};
    for (const QLineF& line : Face)
        figure.face.push_back({line.translated(StraightCorner), FaceWidth});
    for (const QLineF& line : Parts)
        figure.parts.push_back({QLineF(lean(line.p1()), lean(line.p2())), PartWidth});
    return figure;
}

ManBox::ManBox(QWidget* parent, const QRect& place, double hipShift, int wrongGuesses)
    : QWidget(parent), place_(place.topLeft()), hipShift_(hipShift), wrongGuesses_(wrongGuesses)
{
    setBackgroundColour(this, Qt::white);
}

void ManBox::paintEvent(QPaintEvent*)
{
    if (wrongGuesses_ == 0)
        return;  // a white box
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-QPointF(place_));
    const FigureDrawing figure = figureDrawing(hipShift_);

    painter.setPen(QPen(FigureColour, PartWidth));
    painter.drawEllipse(figure.headCentre, HeadDiameter / 2, HeadDiameter / 2);
    for (const FigureLine& line : figure.face)
        drawLine(painter, line, FigureColour);
    // The head came with the first wrong letter, each part with one more.
    for (int part = 0; part + 1 < wrongGuesses_; ++part)
        drawLine(painter, figure.parts[part], FigureColour);
}

Gallows::Gallows(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundColour(this, Qt::white);
    const QPoint inside(frameWidth(), frameWidth());
    for (std::size_t i = 0; i < Man.size(); ++i) {
        const Pose& pose = Poses[i];
        // Man(0) gains its parts one wrong letter at a time; the swing poses
        // always hold the whole figure.
        Man[i] = new ManBox(this, pose.box, pose.hipShift, i == 0 ? 0 : HangmanWord::LosingGuesses);
        Man[i]->setGeometry(pose.box.translated(inside));
    }
    clearFigure();
}

void Gallows::clearFigure()
{
    Man[0]->setWrongGuesses(0);
    for (ManBox* box : Man)
        box->hide();
}

void Gallows::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);  // the border
    QPainter painter(this);
    painter.translate(frameWidth(), frameWidth());
    for (const FigureLine& line : GallowsLines)
        drawLine(painter, line, Qt::black);
}
