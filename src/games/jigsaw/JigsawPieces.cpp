// SPDX-License-Identifier: GPL-3.0-or-later
#include "JigsawPieces.h"

#include "core/InterfaceScale.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// The cuts of the grid: the column lines, and each row line per column (the
// first row line steps down one pixel at x = 123, where pieces 2 and 5 meet).
constexpr std::array<int, 5> ColumnX = {0, 64, 123, 173, 250};
int rowLineY(int row, int column)
{
    switch (row) {
    case 0: return 0;
    case 1: return column < 2 ? 59 : 60;
    case 2: return 120;
    default: return 180;
    }
}

// One knob on a cut: the cut's line (x = at for a vertical cut, y = at for a
// horizontal one), the knob's middle along it, and how far its round head
// reaches across it (`tip`, on the side of the piece that has the blank).
struct Knob {
    bool vertical;
    double at;
    double centre;
    double tip;
};

// Two pieces share each knob: one has it as a tab, its neighbour as a blank.
// The tips reach the edges of the pieces' bounding boxes.
constexpr std::array<Knob, 17> Knobs = {{
    {true, 64, 29.5, 48},    // 1 into 0
    {true, 64, 89.5, 43},    // 5 into 4
    {true, 64, 150, 78},     // 8 into 9
    {true, 123, 29.5, 142},  // 1 into 2
    {true, 123, 90, 103},    // 6 into 5
    {true, 123, 150, 108},   // 10 into 9
    {true, 173, 30, 187},    // 2 into 3
    {true, 173, 90, 187},    // 6 into 7
    {true, 173, 150, 194},   // 10 into 11
    {false, 59, 32, 45},     // 4 into 0
    {false, 59, 93.5, 43},   // 5 into 1
    {false, 60, 148, 76},    // 2 into 6
    {false, 60, 211.5, 45},  // 7 into 3
    {false, 120, 32, 132},   // 4 into 8
    {false, 120, 93.5, 106}, // 9 into 5
    {false, 120, 148, 135},  // 6 into 10
    {false, 120, 211.5, 101},// 11 into 7
}};

// The knob's outline as four cubic curves (13 points), from the neck's start
// to its end in the direction of rising coordinates along the cut: a narrow
// neck that widens into a round head. Walked the other way, the same points
// in reverse order give the same curves, so neighbours share the line exactly.
std::array<QPointF, 13> knobPoints(const Knob& knob)
{
    const double depth = std::abs(knob.tip - knob.at);
    const double side = knob.tip > knob.at ? 1.0 : -1.0;
    const double r = 0.4 * depth;   // the head's radius
    const double neck = 0.72 * r;   // half the neck's width
    const double k = 0.5523 * r;    // a quarter circle as one cubic
    const double head = depth - r;  // the head's middle, across the cut
    const double c = knob.centre;
    // (along the cut, across it towards the tip)
    const std::array<QPointF, 13> local = {{
        {c - neck, 0}, {c - 0.7 * neck, 0.5 * head}, {c - r, head - 0.7 * r}, {c - r, head},
        {c - r, head + k}, {c - k, depth}, {c, depth},
        {c + k, depth}, {c + r, head + k}, {c + r, head},
        {c + r, head - 0.7 * r}, {c + 0.7 * neck, 0.5 * head}, {c + neck, 0},
    }};
    std::array<QPointF, 13> points;
    std::transform(local.begin(), local.end(), points.begin(), [&](QPointF p) {
        const double across = knob.at + side * p.y();
        return knob.vertical ? QPointF(across, p.x()) : QPointF(p.x(), across);
    });
    return points;
}

// Walks one side of a piece, from its current point to `to`, straight along
// the cut and round every knob on the way.
void walkSide(QPainterPath& path, QPointF to)
{
    const QPointF from = path.currentPosition();
    const bool vertical = from.x() == to.x();
    const double at = vertical ? from.x() : from.y();
    const double start = vertical ? from.y() : from.x();
    const double end = vertical ? to.y() : to.x();
    std::vector<Knob> onSide;
    for (const Knob& knob : Knobs)
        if (knob.vertical == vertical && knob.at == at && knob.centre > std::min(start, end) &&
            knob.centre < std::max(start, end))
            onSide.push_back(knob);
    const bool rising = end > start;
    std::sort(onSide.begin(), onSide.end(),
              [rising](const Knob& a, const Knob& b) { return rising ? a.centre < b.centre : a.centre > b.centre; });
    for (const Knob& knob : onSide) {
        std::array<QPointF, 13> p = knobPoints(knob);
        if (!rising)
            std::reverse(p.begin(), p.end());
        path.lineTo(p[0]);
        for (int i = 1; i < 13; i += 3)
            path.cubicTo(p[i], p[i + 1], p[i + 2]);
    }
    path.lineTo(to);
}

// A transparent layer of `size` device pixels.
QImage blankLayer(QSize size)
{
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

// The device pixels that piece i touches at `scale`: whole pixels, so that
// every layer lies on the screen's own grid and meets its neighbours without
// a sliver between them.
QRect deviceBounds(int i, double scale)
{
    const QRect bounds = pieceBounds(i);
    return QRectF(QPointF(bounds.topLeft()) * scale, QSizeF(bounds.size()) * scale).toAlignedRect();
}

// Piece i in solid green, aliased, so that every pixel belongs to one piece
// and the covers leave no half-covered seam between neighbours.
PieceLayer coverOf(int i, double scale)
{
    const QRect box = deviceBounds(i, scale);
    PieceLayer cover{blankLayer(box.size()), box.topLeft()};
    QPainter painter(&cover.image);
    painter.translate(-box.topLeft());
    painter.scale(scale, scale);
    painter.fillPath(piecePath(i), CoverColour);
    return cover;
}

// Which piece covers each device pixel of the picture, row by row; -1 for none.
class PieceMap {
public:
    PieceMap(QSize size, const std::array<PieceLayer, PieceCount>& covers)
        : size_(size), pieceAt_(size.width() * size.height(), -1)
    {
        for (int i = 0; i < PieceCount; ++i) {
            const QImage& image = covers[i].image;
            for (int y = 0; y < image.height(); ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                int* row = &pieceAt_[(covers[i].at.y() + y) * size_.width() + covers[i].at.x()];
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(line[x]) != 0)
                        row[x] = i;
            }
        }
    }

    int at(int x, int y) const
    {
        const bool inside = x >= 0 && y >= 0 && x < size_.width() && y < size_.height();
        return inside ? pieceAt_[y * size_.width() + x] : -1;
    }

    // Another piece (or the border) within `from` to `to` pixels, across or down.
    bool edgeWithin(int x, int y, int piece, int from, int to) const
    {
        for (int d = from; d <= to; ++d)
            if (d != 0 && (at(x + d, y) != piece || at(x, y + d) != piece))
                return true;
        return false;
    }

private:
    QSize size_;
    std::vector<int> pieceAt_;
};

void setBlack(QImage& image, int x, int y)
{
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgb(0, 0, 0);
}

}  // namespace

JigsawImages jigsawImagesAt(double scale)
{
    JigsawImages images;
    images.scale = scale;
    const QSize pixels = (QSizeF(JigsawPictureSize) * scale).toSize();
    // A line is one picture pixel wide, rounded down to whole screen pixels.
    const int line = std::max(1, int(scale));
    for (int i = 0; i < PieceCount; ++i) {
        images.covers[i] = coverOf(i, scale);
        images.outlines[i] = {blankLayer(images.covers[i].image.size()), images.covers[i].at};
    }
    const PieceMap map(pixels, images.covers);
    images.jigsaw = blankLayer(pixels);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const int piece = map.at(x, y);
            if (piece < 0)
                continue;
            // A piece's own edge is its pixels next to another piece or the
            // picture's border; the jigsaw draws each cut once, on the pixels
            // left of and above it.
            if (map.edgeWithin(x, y, piece, -line, line)) {
                const QPoint at = images.outlines[piece].at;
                setBlack(images.outlines[piece].image, x - at.x(), y - at.y());
            }
            if (x < line || y < line || map.edgeWithin(x, y, piece, 1, line))
                setBlack(images.jigsaw, x, y);
        }
    }
    return images;
}

QRect pieceBounds(int i)
{
    static const std::array<QRect, PieceCount> bounds = {{
        {0, 0, 68, 59},     {48, 0, 94, 59},    {123, 0, 64, 76},   {166, 0, 84, 60},
        {0, 45, 68, 87},    {43, 43, 80, 77},   {103, 60, 84, 75},  {173, 45, 77, 75},
        {0, 120, 78, 60},   {62, 106, 62, 74},  {108, 112, 86, 68}, {167, 101, 83, 79},
    }};
    return bounds[i];
}

QPainterPath piecePath(int i)
{
    const int row = i / 4;
    const int column = i % 4;
    const double left = ColumnX[column];
    const double right = ColumnX[column + 1];
    const double top = rowLineY(row, column);
    const double bottom = rowLineY(row + 1, column);
    // Each piece is its cell of the grid with the knobs of its four sides;
    // where the row line steps, the side takes the step in its straight part.
    QPainterPath path(QPointF(left, top));
    walkSide(path, {right, top});
    walkSide(path, {right, bottom});
    walkSide(path, {left, bottom});
    walkSide(path, {left, top});
    path.closeSubpath();
    return path;
}

const JigsawImages& jigsawImages()
{
    // Drawn at the interface's scale, so that the lines stay sharp; at 1 where
    // there is no screen (the rule tests run without one).
    static const JigsawImages images = jigsawImagesAt(interfaceScale());
    return images;
}
