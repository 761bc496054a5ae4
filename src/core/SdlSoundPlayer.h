// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ThreadedSoundPlayer.h"

#include <mutex>

// SDL starts and stops its audio for the whole process, and not safely from
// two threads at once: a player ending while the next begins (tests, or a
// player left behind on a stuck device), or the microphone opening while a
// sound plays, take turns through this.
std::mutex& sdlAudioTurn();

// Plays sounds through SDL's audio: the desktop's sound server (PulseAudio
// or PipeWire) where there is one, plain ALSA where there is none, and the
// native audio of other systems. A machine without any audio stays silent.
class SdlSoundPlayer : public ThreadedSoundPlayer {
public:
    explicit SdlSoundPlayer(Speaker speaker = {});
};
