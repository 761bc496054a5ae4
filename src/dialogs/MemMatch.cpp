// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemMatch.h"

#include <QLabel>

// ResultCard gets the card's size, the two label rectangles and the rectangle of the "Continuar"
// button; only the second label's text is set here.
MemMatch::MemMatch(App&)
    : ResultCard({.width = 237,
                  .height = 129,
                  .label1 = {0, 8, 241, 25},
                  .label2 = {0, 40, 241, 25},
                  .caption = "Continuar",
                  .toolTip = " Continue ",
                  .button = {64, 80, 113, 41}})
{
    Label2->setText("Have another go !");
}
