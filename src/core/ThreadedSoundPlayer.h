// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundPlayer.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

struct Pcm16;

// The audio device's side of a ThreadedSoundPlayer. It is made, used and
// destroyed on the sound thread only, so it may block there as long as the
// device makes it.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the sound; returns early once `stop()` becomes true (a newer
    // sound, or the program ending), dropping what is queued. False when
    // there was no device to play it on.
    virtual bool play(const Pcm16& sound, const std::function<bool()>& stop) = 0;
    // No sound has been asked for a while: let go of the device, so that
    // neither the program nor the sound server wakes for a silent stream.
    // The next play() takes it again.
    virtual void rest() {}
};

// How long the player waits for what.
struct SoundPauses {
    // Once no sound has been asked for this long, the device rests until the
    // next one.
    std::chrono::milliseconds restAfter = std::chrono::seconds(3);
    // When there is no device, the sounds of this long go unheard without
    // looking for one again: looking takes the sound system a while, every
    // time.
    std::chrono::milliseconds searchAgainAfter = std::chrono::seconds(5);
    // Ending never waits longer: a device that does not let go by then (a
    // frozen sound server) is left behind on its thread, which ends with the
    // program.
    std::chrono::milliseconds endWait = std::chrono::milliseconds(200);
};

// Plays sounds on a thread of its own, whatever the audio device: play() only
// hands the path over, so neither opening a strange file nor a stalled sound
// server ever holds up the windows. The newest sound replaces the one
// playing. The thread reads and decodes the file itself; a file that is not
// a playable WAV is skipped in silence. The device is taken at the first
// sound and let go when the sounds pause (`SoundPauses`).
class ThreadedSoundPlayer : public SoundPlayer {
public:
    using OutputMaker = std::function<std::unique_ptr<SoundOutput>()>;
    // The WAV file of a text spoken (SpeechCache::wavFile); called on the
    // sound thread, so it may take its time.
    using Speaker = std::function<std::optional<QString>(const QString& text)>;

    explicit ThreadedSoundPlayer(OutputMaker makeOutput, SoundPauses pauses = {}, Speaker speaker = {});
    ~ThreadedSoundPlayer() override;
    void play(const QString& path) override;
    // Speaks the text on the sound thread, then plays it like a file; a newer
    // sound asked for meanwhile wins.
    void say(const QString& text) override;

private:
    // What the window's thread and the sound thread share; the sound thread
    // holds it too, so a thread left behind never touches freed memory.
    struct HandOver;
    struct Request;
    void ask(Request request);

    std::shared_ptr<HandOver> handOver_;
    std::chrono::milliseconds endWait_;
    std::thread thread_;
};
