// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulseSoundPlayer.h"

#include "WavDecoder.h"

#include <pulse/simple.h>

namespace {

// Sound goes out in slices this long, so that a newer sound cuts in quickly.
constexpr int SliceMs = 20;
// What the server keeps queued ahead: little, so a cut is heard at once.
constexpr int QueueMs = 60;

int bytesFor(const pa_sample_spec& spec, int ms)
{
    return static_cast<int>(pa_bytes_per_second(&spec) * ms / 1000 / pa_frame_size(&spec) * pa_frame_size(&spec));
}

bool sameSpec(const pa_sample_spec& a, const pa_sample_spec& b)
{
    return a.format == b.format && a.rate == b.rate && a.channels == b.channels;
}

// One connection to the sound server, opened again when a sound needs
// another sample rate or channel count, or after the server went away.
class Stream {
public:
    ~Stream() { close(); }

    bool openFor(const pa_sample_spec& spec)
    {
        if (stream_ && sameSpec(spec, spec_))
            return true;
        close();
        spec_ = spec;
        pa_buffer_attr queue;
        queue.maxlength = static_cast<uint32_t>(-1);
        queue.tlength = static_cast<uint32_t>(bytesFor(spec, QueueMs));
        queue.prebuf = static_cast<uint32_t>(-1);
        queue.minreq = static_cast<uint32_t>(-1);
        queue.fragsize = static_cast<uint32_t>(-1);
        stream_ = pa_simple_new(nullptr, "Lorvanta", PA_STREAM_PLAYBACK, nullptr, "sound", &spec_, nullptr, &queue, nullptr);
        return stream_ != nullptr;
    }

    bool write(const char* data, int bytes)
    {
        if (pa_simple_write(stream_, data, static_cast<size_t>(bytes), nullptr) == 0)
            return true;
        close();  // the server went away; the next sound connects afresh
        return false;
    }

    // Drops what is queued but not yet heard.
    void cut() { pa_simple_flush(stream_, nullptr); }

    const pa_sample_spec& spec() const { return spec_; }

    void close()
    {
        if (stream_)
            pa_simple_free(stream_);
        stream_ = nullptr;
    }

private:
    pa_simple* stream_ = nullptr;
    pa_sample_spec spec_{};
};

// Sends each sound to the server in short slices, checking between them
// whether it is to stop.
class PulseOutput : public SoundOutput {
public:
    void play(const Pcm16& sound, const std::function<bool()>& stop) override
    {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, static_cast<uint32_t>(sound.sampleRate),
                                  static_cast<uint8_t>(sound.channels)};
        if (!pa_sample_spec_valid(&spec) || !stream_.openFor(spec))
            return;
        const int slice = bytesFor(spec, SliceMs);
        for (qsizetype at = 0; at < sound.samples.size(); at += slice) {
            if (stop()) {
                stream_.cut();
                return;
            }
            const int bytes = static_cast<int>(std::min<qsizetype>(slice, sound.samples.size() - at));
            if (!stream_.write(sound.samples.constData() + at, bytes))
                return;
        }
    }

    // An open stream keeps the sound server's output running, and its
    // connection wakes every second and a half, even when silent.
    void rest() override { stream_.close(); }

private:
    Stream stream_;
};

}  // namespace

PulseSoundPlayer::PulseSoundPlayer() : ThreadedSoundPlayer([] { return std::make_unique<PulseOutput>(); }) {}
