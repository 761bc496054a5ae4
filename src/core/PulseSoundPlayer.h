// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ThreadedSoundPlayer.h"

// Plays sounds through the desktop's sound server (PulseAudio, or PipeWire
// speaking its protocol). A machine without a sound server stays silent.
class PulseSoundPlayer : public ThreadedSoundPlayer {
public:
    PulseSoundPlayer();
};
