// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Microphone.h"

#include <memory>

// The default microphone through SDL's audio capture, at 22 050 Hz mono, the
// rate of the built-in recordings. SDL is loaded the first time it is asked
// for, and SDL gathers the sound on a thread of its own.
class SdlMicrophone final : public Microphone {
public:
    SdlMicrophone();
    ~SdlMicrophone() override;
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;

    QString whyNotAvailable() override;
    bool start() override;
    Pcm16 stop() override;
    bool recording() const override { return capture_ != nullptr; }
    double level() const override;
    bool lost() const override;
    QString problem() const override { return problem_; }

private:
    struct Capture;
    std::unique_ptr<Capture> capture_;
    QString problem_;
};
