// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundPlayer.h"

#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// Plays sounds through the desktop's sound server (PulseAudio, or PipeWire
// speaking its protocol) on a thread of its own: play() only hands the path
// over, so starting a sound never holds up the windows. A newer sound cuts
// off the one playing; a file that cannot be played, or a machine without a
// sound server, stays silent.
class PulseSoundPlayer : public SoundPlayer {
public:
    PulseSoundPlayer();
    ~PulseSoundPlayer() override;
    void play(const QString& path) override;

private:
    void run();
    // The sound waiting to start, taken once it starts; nothing when the
    // player is to end.
    std::optional<QString> waitForNext();
    // Whether a newer sound, or the end, waits behind the one playing.
    bool interrupted();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<QString> next_;
    bool ending_ = false;
    std::thread thread_;
};
