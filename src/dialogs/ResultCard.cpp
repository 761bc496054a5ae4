// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultCard.h"

#include "app/Look.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel* makeLine(QWidget* face, const QRect& place, const QFont& font)
{
    QLabel* line = makeLabel(face, QString(), place.x(), place.y(), place.width(), place.height(), font);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return line;
}

}  // namespace

ResultCard::ResultCard(const Layout& layout)
{
    QWidget* face = makeToolWindowFace(*this, layout.width, layout.height, palette().color(QPalette::Window));
    const QFont font = comicFont(14.25);
    Label1 = makeLine(face, layout.label1, font);
    Label2 = makeLine(face, layout.label2, font);
    const QRect& b = layout.button;
    Command1 = makeFlatButton(face, layout.caption, BarButtonColour, b.x(), b.y(), b.width(), b.height(), font);
    Command1->setToolTip(layout.toolTip);
    connect(Command1, &QPushButton::clicked, this, [this] { buttonPressed(); });
}

void ResultCard::setLines(const CardLine& first, const CardLine& second)
{
    setLine(*Label1, first);
    setLine(*Label2, second);
}

void ResultCard::setLine(QLabel& label, const CardLine& line)
{
    label.setText(line.text);
    label.setToolTip(line.toolTip);
    setTextColour(&label, line.colour);
    // A long name (25 characters are allowed) is shown smaller rather than
    // cut off by the card's edge. A line sized to its text may take the
    // card's whole face.
    constexpr int Margin = 4;
    const int face = label.parentWidget()->width() - Margin;
    const int room = label.width() > 0 ? qMin(label.width(), face) : face;
    label.setFont(fontFitting(line.text, comicFont(line.points), room));
}

void ResultCard::buttonPressed()
{
    hide();
}
