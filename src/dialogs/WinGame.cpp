// SPDX-License-Identifier: GPL-3.0-or-later
#include "WinGame.h"

WinGame::WinGame(App&)
    : ResultCard({.width = 263,
                  .height = 156,
                  .label1 = {0, 16, 265, 25},
                  .label2 = {0, 56, 265, 41},
                  .caption = "OK",
                  .toolTip = {},
                  .button = {88, 104, 97, 41}})
{
}
