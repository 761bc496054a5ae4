// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/PulseSoundPlayer.h"

#include <QApplication>

// The program's player: sounds through the desktop's sound server, warning
// beeps through the desktop itself.
class ProgramSoundPlayer final : public PulseSoundPlayer {
public:
    void beep() override { QApplication::beep(); }
};
