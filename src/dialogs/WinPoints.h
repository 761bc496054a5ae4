// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ResultCard.h"

class App;

// The outcome of a snap in "¡Burro!": right or wrong, and who takes the pot.
// "Continuar" lets the game go on.
class WinPoints : public ResultCard {
    Q_OBJECT
public:
    explicit WinPoints(App& app);

protected:
    void showEvent(QShowEvent* event) override;
    void buttonPressed() override;

private:
    App& app_;
};
