// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// A sound ready for the audio device: interleaved signed 16-bit samples.
struct Pcm16 {
    int sampleRate = 0;
    int channels = 0;
    QByteArray samples;
};

// Reads a RIFF WAVE file of 8, 16, 24 or 32-bit integer or 32/64-bit float
// PCM, plain or in the extensible header, of one to eight channels; more
// than two are mixed down to one. Anything else gives nothing.
std::optional<Pcm16> decodeWav(const QByteArray& file);

// A WAV file read from disk through the regular-file reader, so that a pipe
// or a device named as a recording is refused at once, and decoded; nothing
// for a file of more than ten minutes of CD-quality stereo (100 MB), more
// than any recording or tune the program plays.
std::optional<Pcm16> readWavFile(const QString& path);
