// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlMicrophone.h"

#include "SdlAudio.h"

#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstdlib>

namespace {

constexpr int Rate = 22050;
constexpr Uint16 DeviceFrames = 1024;
// A minute is more than any word needs; past it, the rest is dropped.
constexpr qsizetype MostBytes = 60 * Rate * 2;

QString noSoundSystem(const SdlAudio* sdl)
{
    if (!sdl)
        return QStringLiteral("Nothing can be recorded: the sound library SDL 2 is not installed.");
    return QStringLiteral("The computer's sound system could not be reached (%1).")
        .arg(QString::fromUtf8(sdl->SDL_GetError()));
}

// SDL's audio, started for as long as an object lives, on whatever thread.
class AudioTaken {
public:
    AudioTaken() : sdl_(SdlAudio::loaded())
    {
        if (!sdl_)
            return;
        const std::lock_guard turn(sdlAudioTurn());
        started_ = sdl_->start();
    }
    ~AudioTaken()
    {
        if (!sdl_)
            return;
        const std::lock_guard turn(sdlAudioTurn());
        if (started_)
            sdl_->stop();
        sdl_->SDL_TLSCleanup();  // what SDL keeps for a thread not its own
    }
    AudioTaken(const AudioTaken&) = delete;
    AudioTaken& operator=(const AudioTaken&) = delete;

    const SdlAudio* sdl() const { return sdl_; }
    bool started() const { return started_; }

private:
    const SdlAudio* sdl_;
    bool started_ = false;
};

}  // namespace

// One recording: the device and what it has heard so far.
struct SdlMicrophone::Capture {
    AudioTaken audio;
    SDL_AudioDeviceID device = 0;
    std::mutex mutex;  // guards `heard` between SDL's thread and the window's
    QByteArray heard;
    std::atomic<int> peak = 0;

    // SDL's thread hands over each block the microphone heard.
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

    bool open()
    {
        SDL_AudioSpec wanted{};
        wanted.freq = Rate;
        wanted.format = AUDIO_S16LSB;
        wanted.channels = 1;
        wanted.samples = DeviceFrames;
        wanted.callback = &Capture::arrived;
        wanted.userdata = this;
        SDL_AudioSpec got{};
        const std::lock_guard turn(sdlAudioTurn());
        // No changes allowed: SDL converts from whatever the microphone gives.
        device = audio.sdl()->SDL_OpenAudioDevice(nullptr, 1, &wanted, &got, 0);
        return device != 0;
    }

    ~Capture()
    {
        if (device == 0)
            return;
        const std::lock_guard turn(sdlAudioTurn());
        audio.sdl()->SDL_CloseAudioDevice(device);
    }
};

SdlMicrophone::SdlMicrophone() = default;
SdlMicrophone::~SdlMicrophone() = default;

QString SdlMicrophone::whyNotAvailable()
{
    const AudioTaken audio;
    if (!audio.started())
        return noSoundSystem(audio.sdl());
    int microphones = 0;
    {
        const std::lock_guard turn(sdlAudioTurn());
        microphones = audio.sdl()->SDL_GetNumAudioDevices(1);
    }
    // -1 is a sound system that cannot list its devices but may still
    // record from its default one: start() finds out.
    if (microphones == 0)
        return QStringLiteral("No microphone was found on this computer.");
    return {};
}

bool SdlMicrophone::start()
{
    problem_.clear();
    capture_ = std::make_unique<Capture>();
    if (!capture_->audio.started())
        problem_ = noSoundSystem(capture_->audio.sdl());
    else if (!capture_->open())
        problem_ = QStringLiteral("The microphone could not be opened (%1).")
                       .arg(QString::fromUtf8(capture_->audio.sdl()->SDL_GetError()));
    if (!problem_.isEmpty()) {
        capture_.reset();
        return false;
    }
    capture_->audio.sdl()->SDL_PauseAudioDevice(capture_->device, 0);
    return true;
}

Pcm16 SdlMicrophone::stop()
{
    Pcm16 sound{Rate, 1, {}};
    if (!capture_)
        return sound;
    capture_->audio.sdl()->SDL_PauseAudioDevice(capture_->device, 1);
    {
        const std::lock_guard lock(capture_->mutex);
        sound.samples = std::move(capture_->heard);
    }
    capture_.reset();
    return sound;
}

double SdlMicrophone::level() const
{
    return capture_ ? capture_->peak / 32768.0 : 0.0;
}

bool SdlMicrophone::lost() const
{
    return capture_ && capture_->audio.sdl()->SDL_GetAudioDeviceStatus(capture_->device) == SDL_AUDIO_STOPPED;
}
