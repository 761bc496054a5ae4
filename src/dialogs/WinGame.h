// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultCard.h"

class App;

// The end of a game: who or what was won. "OK" hides it.
class WinGame : public ResultCard {
    Q_OBJECT
public:
    explicit WinGame(App& app);
};
