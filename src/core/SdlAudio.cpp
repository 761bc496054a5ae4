// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlAudio.h"

#include "LoadedLibrary.h"

#include <optional>

#ifdef __linux__
#include <dlfcn.h>
#endif

namespace {

// Without a sound card ALSA prints eight lines on the terminal each time SDL
// looks for one. It does so through an error handler that a program may
// replace: this one says nothing (the program logs nothing). ALSA is reached
// the way SDL reaches it, at run time, so the program does not link it and a
// machine without it simply skips this.
#ifdef __linux__
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

void silenceAlsa()
{
#ifdef __linux__
    static const bool once = [] {
        using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
        void* alsa = dlopen("libasound.so.2", RTLD_NOW);
        if (!alsa)
            return false;
        const auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        return setHandler && setHandler(ignoreAlsaError) == 0;
    }();
    (void)once;
#endif
}

std::optional<SdlAudio> load()
{
    // libSDL2-2.0.so.0, libSDL2-2.0.0.dylib, SDL2.dll
    LoadedLibrary library({{"SDL2-2.0", 0}, {"SDL2", -1}});
    SdlAudio audio;
#define SDL_AUDIO_FIND(name) &&library.find(audio.name, #name)
    const bool found = library.loaded() SDL_AUDIO_CALLS(SDL_AUDIO_FIND);
#undef SDL_AUDIO_FIND
    return found ? std::optional(audio) : std::nullopt;
}

}  // namespace

const SdlAudio* SdlAudio::loaded()
{
    static const std::optional<SdlAudio> audio = load();
    return audio ? &*audio : nullptr;
}

bool SdlAudio::start() const
{
    silenceAlsa();
    // The program keeps its own Ctrl+C and termination signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Lorvanta");
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

void SdlAudio::stop() const
{
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::mutex& sdlAudioTurn()
{
    static std::mutex turn;
    return turn;
}
