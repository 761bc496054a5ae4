// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultCard.h"

class App;

// The outcome of a turn in "Juego de memoria". "Continuar" hides it.
class MemMatch : public ResultCard {
    Q_OBJECT
public:
    explicit MemMatch(App& app);
};
