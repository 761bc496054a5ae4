// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WavDecoder.h"

#include <QByteArray>

// Silence for the voice: 0.1 % of full scale (-60 dB), low enough that the
// soft start of an "f" or an "s" is kept.
constexpr int VoiceSilence = 33;

// Every word the program records or speaks goes out as the built-in
// recordings are made: 16-bit PCM mono, the silence trimmed at both ends,
// its peak at -1 dB, faded in over 8 ms and released over 40 ms, with 50 ms
// of silence either side, so that nothing clicks and every word is as loud.
//
// `sound` is mono; a sound with no sample above `silenceLevel` gives an
// empty sound (nothing was said).
Pcm16 finishRecording(const Pcm16& sound, int silenceLevel = VoiceSilence);

// Silence for a word recorded from the microphone, which hears the room as
// well: the hum and hiss of its quietest moments (the quietest tenth of it,
// in blocks of 10 ms) doubled, 6 dB to spare; never under VoiceSilence.
int roomSilence(const Pcm16& sound);

// A RIFF WAVE file of the sound, 16-bit PCM.
QByteArray encodeWav(const Pcm16& sound);
