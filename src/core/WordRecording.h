// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WavDecoder.h"

#include <QByteArray>

// Every word the program records or speaks goes out as the built-in
// recordings are made: 16-bit PCM mono, the voice's silence trimmed at both
// ends, its peak at -1 dB, faded in over 8 ms and released over 40 ms, with 50 ms
// of silence either side, so that nothing clicks and every word is as loud.
//
// `sound` is mono; a sound with no sample above the silence gives an empty
// sound (nothing was said).
Pcm16 finishRecording(const Pcm16& sound);

// A RIFF WAVE file of the sound, 16-bit PCM.
QByteArray encodeWav(const Pcm16& sound);
