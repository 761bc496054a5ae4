// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The test doubles of the core's seams: a recording sound player and a
// scripted random source. They need no widgets, so the rule tests link only
// the core.
#include "core/Microphone.h"
#include "core/Random.h"
#include "core/SoundPlayer.h"

#include <QStringList>
#include <deque>

// Lists every sound the program asked for, by full path.
class RecordingPlayer : public SoundPlayer {
public:
    void play(const QString& path) override { played << path; }
    void beep() override { ++beeps; }
    void say(const QString& text) override { said << text; }
    // The played files' names, e.g. "dingdong.wav".
    QStringList fileNames() const;
    QStringList played;
    QStringList said;  // words spoken for want of a recording
    int beeps = 0;
};

// A microphone that hears what the test gives it, at the built-in rate.
class ScriptedMicrophone : public Microphone {
public:
    QString whyNotAvailable() override { return missing; }
    bool start() override
    {
        if (!refusal.isEmpty())
            return false;
        on_ = true;
        heard.clear();
        return true;
    }
    Pcm16 stop() override
    {
        on_ = false;
        return {22050, 1, heard};
    }
    bool recording() const override { return on_; }
    double level() const override { return on_ ? loudness : 0.0; }
    bool lost() const override { return on_ && gone; }
    QString problem() const override { return refusal; }

    QString missing;    // why there is no microphone; empty when there is one
    QString refusal;    // why start() fails; empty when it succeeds
    QByteArray heard;   // 16-bit samples, little-endian, heard since start()
    double loudness = 0.0;
    bool gone = false;  // unplugged while recording

private:
    bool on_ = false;
};

// Gives the numbers a test scripts, then carries on with a fixed-seed source.
class ScriptedRandom : public Random {
public:
    double next() override { return script.empty() ? fallback_.next() : takeFirst(); }
    std::deque<double> script;

private:
    double takeFirst()
    {
        const double r = script.front();
        script.pop_front();
        return r;
    }
    SeededRandom fallback_{20261213};
};

// The scripted number with which a draw among n things takes the i-th.
constexpr double drawing(int i, int n)
{
    return (i + 0.5) / n;
}
