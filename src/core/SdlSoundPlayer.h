// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ThreadedSoundPlayer.h"

// Plays sounds through SDL's audio: the desktop's sound server (PulseAudio
// or PipeWire) where there is one, plain ALSA where there is none, and the
// native audio of other systems. A machine without any audio stays silent.
class SdlSoundPlayer : public ThreadedSoundPlayer {
public:
    explicit SdlSoundPlayer(SoundPauses pauses = {}, Speaker speaker = {});
};
