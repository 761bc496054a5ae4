// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlAudio.h"

#include <QLibrary>
#include <optional>

namespace {

std::optional<SdlAudio> load()
{
    QLibrary library("SDL2-2.0", 0);  // libSDL2-2.0.so.0, libSDL2-2.0.0.dylib
    if (!library.load()) {
        library.setFileName("SDL2");  // SDL2.dll
        if (!library.load())
            return std::nullopt;
    }
    SdlAudio audio;
    bool found = true;
#define SDL_AUDIO_RESOLVE(name)                                                        \
    audio.name = reinterpret_cast<decltype(audio.name)>(library.resolve(#name));      \
    found = found && audio.name;
    SDL_AUDIO_CALLS(SDL_AUDIO_RESOLVE)
#undef SDL_AUDIO_RESOLVE
    return found ? std::optional(audio) : std::nullopt;  // the library stays loaded
}

}  // namespace

const SdlAudio* SdlAudio::loaded()
{
    static const std::optional<SdlAudio> audio = load();
    return audio ? &*audio : nullptr;
}

bool SdlAudio::start() const
{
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
