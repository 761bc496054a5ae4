// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <SDL.h>

#include <mutex>

// SDL with the thirty libraries it brings along (sound servers, codecs,
// display protocols) takes a sixth of a bare window's start-up to load, so
// the program does not link it: the first sound, or the first look for a
// microphone, loads it. These are the calls of SDL's audio that the program
// makes, playing and recording.
#define SDL_AUDIO_CALLS(CALL)                                                                       \
    CALL(SDL_SetHint) CALL(SDL_InitSubSystem) CALL(SDL_QuitSubSystem) CALL(SDL_OpenAudioDevice)    \
    CALL(SDL_CloseAudioDevice) CALL(SDL_PauseAudioDevice) CALL(SDL_GetAudioDeviceStatus)           \
    CALL(SDL_QueueAudio) CALL(SDL_GetQueuedAudioSize) CALL(SDL_ClearQueuedAudio) CALL(SDL_Delay)   \
    CALL(SDL_TLSCleanup) CALL(SDL_GetNumAudioDevices) CALL(SDL_GetError)

// The calls of SDL's audio, found in the loaded library.
struct SdlAudio {
#define SDL_AUDIO_POINTER(name) decltype(&::name) name = nullptr;
    SDL_AUDIO_CALLS(SDL_AUDIO_POINTER)
#undef SDL_AUDIO_POINTER

    // Loads SDL the first time; null when the machine has no SDL, which
    // leaves the program silent and without a microphone.
    static const SdlAudio* loaded();

    // Starts SDL's audio for as long as the caller needs it, the program's
    // own signal handling kept: false when there is no sound system. Each
    // start is matched by a stop.
    bool start() const;
    void stop() const;
};

// SDL starts and stops its audio, and opens and closes devices, for the whole
// process and not safely from two threads at once: the sound thread, the
// microphone and a player ending while the next begins (tests, or a player
// left behind on a stuck device) take turns through this.
std::mutex& sdlAudioTurn();
