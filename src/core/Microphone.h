// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WavDecoder.h"

#include <QString>
#include <memory>

// The computer's microphone, through SDL's audio capture: 16-bit mono at
// 22 050 Hz, the rate of the built-in recordings. SDL gathers the sound on a
// thread of its own; this class only hands it over.
class Microphone {
public:
    Microphone();
    ~Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    // Why nothing can be recorded here ("No microphone was found."), or
    // nothing when a microphone is there. Asks the sound system, which may
    // take a moment: never on the window's thread.
    static QString whyNoMicrophone();

    // Starts recording from the default microphone; false, with `problem()`
    // saying why, when it cannot.
    bool start();
    // Stops and returns everything recorded since start().
    Pcm16 stop();
    bool recording() const;
    // The loudest sound of the last moment, 0 to 1, for a level meter.
    double level() const;
    // Whether the microphone went away while recording (unplugged, or the
    // sound server ended); what came before is kept.
    bool lost() const;
    const QString& problem() const { return problem_; }

private:
    struct Capture;
    std::unique_ptr<Capture> capture_;
    QString problem_;
};
