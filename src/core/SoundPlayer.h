// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct SharedState;

// Plays one WAV file at a time: a new sound cuts off the one playing. The
// call returns at once; a file that cannot be played is skipped in silence.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& path) = 0;
    // Speaks a word that has no recording, with the program's Spanish voice.
    // A player without a voice stays silent.
    virtual void say(const QString& /*text*/) {}
    // The desktop's short warning sound, for a refused key or click. A
    // player that only plays files stays silent; the program's player beeps.
    virtual void beep() {}
};

// The two ways the program starts a sound. Playing "Blank.wav" is the only
// way to stop one.
class Sound {
public:
    Sound(const SharedState& state, SoundPlayer& player) : state_(state), player_(player) {}

    // Plays SoundsFolder + name, e.g. "dingdong.wav" or "fruta/fruta3.wav".
    void PlayEffect(const QString& name);
    // Plays a file by its full path (a user's own recordings).
    void PlayFile(const QString& path);
    // Plays the recording of word i of the loaded set, or speaks the word
    // when it has none.
    void PlayWord(int i);
    // Says a text with the program's Spanish voice (a word without recording).
    void say(const QString& text) { player_.say(text); }
    // A warning beep: a refused key or click.
    void beep() { player_.beep(); }

private:
    const SharedState& state_;
    SoundPlayer& player_;
};
