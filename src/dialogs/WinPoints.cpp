// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinPoints.h"

#include "app/App.h"

#include <QLabel>

WinPoints::WinPoints(App& app)
    : ResultCard({.width = 241,
                  .height = 139,
                  .label1 = {0, 8, 241, 25},
                  .label2 = {91, 40, 0, 25},  // sized to its text when shown
                  .caption = "Continuar",
                  .toolTip = "Contiue",
                  .button = {64, 80, 113, 41}}),
      app_(app)
{
}

void WinPoints::showEvent(QShowEvent* event)
{
    // The second line takes the width of its text and stays centred under the
    // first, so that a long name such as "El ordenador gana!" fits the card.
    Label2->adjustSize();
    Label2->move(Label1->geometry().center().x() - Label2->width() / 2, Label2->y());
    ResultCard::showEvent(event);
}

void WinPoints::buttonPressed()
{
    SharedState& s = app_.state();
    s.InputReady = false;
    s.FlashState = false;
    ResultCard::buttonPressed();
}
