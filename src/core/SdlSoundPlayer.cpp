// SPDX-License-Identifier: GPL-3.0-or-later
#include "SdlSoundPlayer.h"

#include "SdlAudio.h"
#include "WavDecoder.h"

#include <algorithm>
#include <mutex>

namespace {

// Frames the device asks for at a time: small, so that a sound starts soon
// after the click.
constexpr Uint16 DeviceFrames = 512;
// Sound goes out in slices this long, so that a newer sound cuts in quickly.
constexpr int SliceMs = 20;
// What is kept queued ahead of the device: little, so a cut is heard at once.
constexpr int QueueMs = 60;

Uint32 bytesFor(const SDL_AudioSpec& spec, int ms)
{
    const Uint32 frame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    return static_cast<Uint32>(spec.freq) * ms / 1000 * frame;
}

// SDL's audio, started on the first sound and not before: the windows come
// up without waiting for the sound server. When the device goes away (the
// server ended), audio is shut down and the next sound looks for a device
// afresh, so sound comes back once there is one again.
class Device {
public:
    // A device lives and dies on the sound thread, which is not one of SDL's
    // own: SDL would never free what it keeps for that thread (its last error
    // message), so the device frees it as it goes.
    ~Device()
    {
        close();
        if (sdl_)
            sdl_->SDL_TLSCleanup();
    }

    bool openFor(const Pcm16& sound)
    {
        if (device_ && sound.sampleRate == spec_.freq && sound.channels == spec_.channels)
            return true;
        close();
        if (!sdl_ && !(sdl_ = SdlAudio::loaded()))
            return false;
        const std::lock_guard turn(sdlAudioTurn());
        if (!sdl_->start())
            return false;
        SDL_AudioSpec wanted{};
        wanted.freq = sound.sampleRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = static_cast<Uint8>(sound.channels);
        wanted.samples = DeviceFrames;
        // No changes allowed: SDL converts to whatever the device plays.
        device_ = sdl_->SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
        if (device_ == 0) {
            sdl_->stop();
            return false;
        }
        sdl_->SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    // Queues the bytes once the device has room for them; false when the
    // device went away or `stop()` came first.
    bool queue(const char* data, Uint32 bytes, const std::function<bool()>& stop)
    {
        while (sdl_->SDL_GetQueuedAudioSize(device_) > bytesFor(spec_, QueueMs)) {
            if (stop() || lost())
                return false;
            sdl_->SDL_Delay(5);
        }
        return !lost() && sdl_->SDL_QueueAudio(device_, data, bytes) == 0;
    }

    // Drops what is queued but not yet heard.
    void cut()
    {
        if (device_ != 0)
            sdl_->SDL_ClearQueuedAudio(device_);
    }

    bool lost()
    {
        if (sdl_->SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING)
            return false;
        close();
        return true;
    }

    const SDL_AudioSpec& spec() const { return spec_; }

    void close()
    {
        if (device_ == 0)
            return;
        const std::lock_guard turn(sdlAudioTurn());
        sdl_->SDL_CloseAudioDevice(device_);
        sdl_->stop();
        device_ = 0;
    }

private:
    const SdlAudio* sdl_ = nullptr;  // loaded at the first sound
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
};

// Queues each sound in short slices, checking between them whether it is to
// stop.
class SdlOutput : public SoundOutput {
public:
    bool play(const Pcm16& sound, const std::function<bool()>& stop) override
    {
        if (!device_.openFor(sound))
            return false;
        device_.cut();  // the end of the sound before, if still queued
        const auto slice = static_cast<qsizetype>(bytesFor(device_.spec(), SliceMs));
        for (qsizetype at = 0; at < sound.samples.size(); at += slice) {
            const auto bytes = static_cast<Uint32>(std::min(slice, sound.samples.size() - at));
            if (!device_.queue(sound.samples.constData() + at, bytes, stop)) {
                if (stop())
                    device_.cut();
                break;
            }
        }
        return true;
    }

    // An open device keeps SDL's audio thread feeding it silence many times
    // a second, and the sound server's output running.
    void rest() override { device_.close(); }

private:
    Device device_;
};

}  // namespace

SdlSoundPlayer::SdlSoundPlayer(SoundPauses pauses, Speaker speaker)
    : ThreadedSoundPlayer([] { return std::make_unique<SdlOutput>(); }, pauses, std::move(speaker))
{
}
