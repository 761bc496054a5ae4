// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WavDecoder.h"

#include <QString>

// The computer's microphone, as the topic editor records a word from it: the
// program's is SDL's audio capture (SdlMicrophone), a test's is scripted.
// Everything but `whyNotAvailable()` is called on the window's thread and
// returns at once; the sound is gathered elsewhere meanwhile.
class Microphone {
public:
    virtual ~Microphone() = default;

    // Why nothing can be recorded here ("No microphone was found on this
    // computer."), or nothing when a microphone is there. Asks the sound
    // system, which may take a moment: never called on the window's thread.
    virtual QString whyNotAvailable() = 0;

    // Starts recording; false, with `problem()` saying why, when it cannot.
    virtual bool start() = 0;
    // Stops, and hands over everything recorded since start(): 16-bit mono.
    virtual Pcm16 stop() = 0;
    virtual bool recording() const = 0;
    // The loudest sound of the last moment, 0 to 1, for a level meter.
    virtual double level() const = 0;
    // Whether the microphone went away while recording (unplugged, or the
    // sound server ended); what it heard before is still handed over by stop().
    virtual bool lost() const = 0;
    virtual QString problem() const = 0;
};
