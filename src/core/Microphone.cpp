// SPDX-License-Identifier: GPL-3.0-or-later
#include "Microphone.h"

#include "SdlSoundPlayer.h"

#include <SDL.h>

#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

constexpr int Rate = 22050;
constexpr Uint16 DeviceFrames = 1024;
// A minute is more than any word needs; past it, the rest is dropped.
constexpr qsizetype MostBytes = 60 * Rate * 2;

// SDL's audio, taken for as long as an object lives.
class SdlAudio {
public:
    SdlAudio()
    {
        const std::lock_guard turn(sdlAudioTurn());
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Lorvanta");
        ready_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    ~SdlAudio()
    {
        const std::lock_guard turn(sdlAudioTurn());
        if (ready_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_TLSCleanup();  // what SDL keeps for a thread not its own
    }
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
};

}  // namespace

struct Microphone::Capture {
    SdlAudio audio;
    SDL_AudioDeviceID device = 0;
    std::mutex mutex;  // guards `heard` between SDL's thread and ours
    QByteArray heard;
    std::atomic<int> peak = 0;

    static void arrived(void* self, Uint8* stream, int bytes)
    {
        auto* capture = static_cast<Capture*>(self);
        int loudest = 0;
        for (int i = 0; i + 1 < bytes; i += 2)
            loudest = std::max(loudest, std::abs(static_cast<int>(qFromLittleEndian<qint16>(stream + i))));
        capture->peak = loudest;
        const std::lock_guard lock(capture->mutex);
        if (capture->heard.size() < MostBytes)
            capture->heard.append(reinterpret_cast<const char*>(stream), bytes);
    }

    ~Capture()
    {
        if (device != 0) {
            const std::lock_guard turn(sdlAudioTurn());
            SDL_CloseAudioDevice(device);
        }
    }
};

Microphone::Microphone() = default;
Microphone::~Microphone() = default;

QString Microphone::whyNoMicrophone()
{
    const SdlAudio audio;
    if (!audio.ready())
        return QStringLiteral("The computer's sound system could not be reached (%1).").arg(SDL_GetError());
    if (SDL_GetNumAudioDevices(1) <= 0)
        return QStringLiteral("No microphone was found on this computer.");
    return {};
}

bool Microphone::start()
{
    capture_ = std::make_unique<Capture>();
    problem_.clear();
    if (!capture_->audio.ready()) {
        problem_ = QStringLiteral("The computer's sound system could not be reached (%1).").arg(SDL_GetError());
        capture_.reset();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Rate;
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 1;
    wanted.samples = DeviceFrames;
    wanted.callback = &Capture::arrived;
    wanted.userdata = capture_.get();
    SDL_AudioSpec got{};
    {
        const std::lock_guard turn(sdlAudioTurn());
        capture_->device = SDL_OpenAudioDevice(nullptr, 1, &wanted, &got, 0);  // SDL converts to what we ask
    }
    if (capture_->device == 0) {
        problem_ = QStringLiteral("The microphone could not be opened (%1).").arg(SDL_GetError());
        capture_.reset();
        return false;
    }
    SDL_PauseAudioDevice(capture_->device, 0);
    return true;
}

Pcm16 Microphone::stop()
{
    Pcm16 sound{Rate, 1, {}};
    if (!capture_)
        return sound;
    SDL_PauseAudioDevice(capture_->device, 1);
    {
        const std::lock_guard lock(capture_->mutex);
        sound.samples = std::move(capture_->heard);
    }
    capture_.reset();
    return sound;
}

bool Microphone::recording() const
{
    return capture_ != nullptr;
}

double Microphone::level() const
{
    return capture_ ? capture_->peak / 32768.0 : 0.0;
}

bool Microphone::lost() const
{
    return capture_ && SDL_GetAudioDeviceStatus(capture_->device) == SDL_AUDIO_STOPPED;
}
