// SPDX-License-Identifier: GPL-3.0-or-later
#include "WavDecoder.h"

#include "RegularFile.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatFloat = 3;
constexpr quint16 FormatExtensible = 0xFFFE;

struct Format {
    quint16 code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

quint16 u16(const char* p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }

std::optional<Format> readFormat(const char* chunk, quint32 size)
{
    if (size < 16)
        return std::nullopt;
    Format f{u16(chunk), u16(chunk + 2), static_cast<int>(u32(chunk + 4)), u16(chunk + 14)};
    if (f.code == FormatExtensible) {
        if (size < 26)
            return std::nullopt;
        f.code = u16(chunk + 24);  // the first two bytes of the sub-format GUID
    }
    return f;
}

qint16 clampToInt16(double v)
{
    return static_cast<qint16>(std::clamp(std::lround(v * 32767.0), -32768L, 32767L));
}

// One sample of the given format, scaled to 16 bits.
qint16 sampleAt(const char* p, const Format& f)
{
    if (f.code == FormatFloat) {
        if (f.bits == 32) {
            float v;
            std::memcpy(&v, p, 4);
            return clampToInt16(qFromLittleEndian(v));
        }
        double v;
        std::memcpy(&v, p, 8);
        return clampToInt16(qFromLittleEndian(v));
    }
    switch (f.bits) {
    case 8: return static_cast<qint16>((static_cast<quint8>(*p) - 128) << 8);
    case 16: return static_cast<qint16>(u16(p));
    case 24: return static_cast<qint16>(u16(p + 1));
    default: return static_cast<qint16>(u16(p + 2));  // 32-bit: the upper half
    }
}

bool isPlayable(const Format& f)
{
    if (f.channels < 1 || f.channels > 8 || f.sampleRate < 1000 || f.sampleRate > 384000)
        return false;
    if (f.code == FormatPcm)
        return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    if (f.code == FormatFloat)
        return f.bits == 32 || f.bits == 64;
    return false;
}

// The samples of `frames` frames from `body`, scaled to 16 bits. A sound of
// more than two channels is mixed down to one: every device plays mono and
// stereo, not every device plays 5.1 or 7.1.
Pcm16 samplesOf(const char* body, qsizetype frames, const Format& f)
{
    const int bytesPerSample = f.bits / 8;
    const int channels = f.channels > 2 ? 1 : f.channels;
    Pcm16 pcm{f.sampleRate, channels, QByteArray(frames * channels * 2, Qt::Uninitialized)};
    auto* out = reinterpret_cast<qint16*>(pcm.samples.data());
    if (channels == f.channels) {
        for (qsizetype i = 0; i < frames * channels; ++i)
            out[i] = sampleAt(body + i * bytesPerSample, f);
        return pcm;
    }
    for (qsizetype frame = 0; frame < frames; ++frame) {
        int sum = 0;
        for (int c = 0; c < f.channels; ++c)
            sum += sampleAt(body + (frame * f.channels + c) * bytesPerSample, f);
        out[frame] = static_cast<qint16>(sum / f.channels);
    }
    return pcm;
}

}  // namespace

std::optional<Pcm16> decodeWav(const QByteArray& file)
{
    const char* data = file.constData();
    const qint64 size = file.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::optional<Format> format;
    // 64-bit offsets: a chunk may claim up to 4 GiB, and a 32-bit sum of
    // offset and size would wrap round to an earlier chunk for ever.
    for (qint64 at = 12; at + 8 <= size;) {
        const quint32 chunkSize = u32(data + at + 4);
        const char* body = data + at + 8;
        const qint64 available = std::min<qint64>(chunkSize, size - at - 8);
        if (std::memcmp(data + at, "fmt ", 4) == 0) {
            format = readFormat(body, static_cast<quint32>(available));
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            if (!format || !isPlayable(*format))
                return std::nullopt;
            return samplesOf(body, available / (format->bits / 8) / format->channels, *format);
        }
        at += 8 + qint64(chunkSize) + (chunkSize & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

std::optional<Pcm16> readWavFile(const QString& path)
{
    constexpr qint64 MaxSoundBytes = 100 * 1024 * 1024;
    const std::optional<QByteArray> file = readRegularFile(path, MaxSoundBytes);
    if (!file)
        return std::nullopt;
    return decodeWav(*file);
}
