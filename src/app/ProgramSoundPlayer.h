// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SdlSoundPlayer.h"

#include <QApplication>

// The program's player: sounds through SDL's audio, warning beeps through the
// desktop itself.
class ProgramSoundPlayer final : public SdlSoundPlayer {
public:
    void beep() override { QApplication::beep(); }
};
