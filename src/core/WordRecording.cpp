// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordRecording.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace {

// About 29204, the largest sample after scaling: 32767 times 10^(-1/20), roughly 0.891.
const double PeakLevel = 32767.0 * std::pow(10.0, -1.0 / 20.0);  // -1 dB
constexpr int FadeInMs = 8;
// The voice often stops on a vowel at nearly full level: it is released
// over 40 ms, its level falling with the square of the time left, so that it
// dies away rather than stops.
constexpr int FadeOutMs = 40;
// Silence added before and after the word; at 44100 Hz this is 2205 frames on each side.
constexpr int PadMs = 50;

// Reads the sound's bytes as little-endian 16-bit samples; an odd trailing byte is dropped by the
// halving.
std::vector<qint16> samplesOf(const Pcm16& sound)
{
    std::vector<qint16> samples(static_cast<size_t>(sound.samples.size() / 2));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = qFromLittleEndian<qint16>(sound.samples.constData() + 2 * i);
    return samples;
}

// Rounds to the nearest frame: 8 ms at 44100 Hz is 352.8, so 353 frames.
int framesIn(int ms, int rate)
{
    return static_cast<int>(std::lround(static_cast<double>(ms) * rate / 1000.0));
}

int loudness(qint16 sample)
{
    return std::abs(static_cast<int>(sample));
}

// The voice, from its first sample above the silence to its last.
std::span<const qint16> trimmed(const std::vector<qint16>& samples, int silenceLevel)
{
    const auto loud = [silenceLevel](qint16 s) { return loudness(s) > silenceLevel; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return {};
    // base() of the reverse iterator points just past the last loud sample, so the span includes
    // that sample.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return {&*first, static_cast<size_t>(last - first)};
}

// A half-sine (raised cosine) rise from 0 at `position` 0 to 1 at `length`.
double rise(int position, int length)
{
    if (length <= 0 || position >= length)
        return 1.0;
    return (1.0 - std::cos(std::numbers::pi * position / length)) / 2.0;
}

// A release from 1 down to 0 at `left` 0, with the square of the time left.
double release(int left, int length)
{
    if (length <= 0 || left >= length)
        return 1.0;
    const double fraction = static_cast<double>(left) / length;
    return fraction * fraction;
}

}  // namespace

int roomSilence(const Pcm16& sound)
{
    const std::vector<qint16> samples = samplesOf(sound);
    // Blocks of 10 ms, at least one frame, so very low rates still make progress; a trailing
    // part-block is not measured.
    const auto block = static_cast<size_t>(std::max(1, framesIn(10, sound.sampleRate)));
    std::vector<int> blockPeaks;
    for (size_t at = 0; at + block <= samples.size(); at += block)
        blockPeaks.push_back(loudness(*std::ranges::max_element(std::span(samples).subspan(at, block), {}, loudness)));
    if (blockPeaks.empty())
        return VoiceSilence;
    // nth_element leaves the block peak at index size/10 in its sorted place: 200 blocks (2 s)
    // give the 21st quietest. A peak of 40 there returns 80; a peak of 10 gives 20, raised to
    // VoiceSilence.
    const auto quietTenth = blockPeaks.begin() + static_cast<std::ptrdiff_t>(blockPeaks.size() / 10);
    std::ranges::nth_element(blockPeaks, quietTenth);
    return std::max(VoiceSilence, 2 * *quietTenth);
}

Pcm16 finishRecording(const Pcm16& sound, int silenceLevel)
{
    const std::vector<qint16> all = samplesOf(sound);
    const std::span<const qint16> voice = trimmed(all, silenceLevel);
    Pcm16 finished{sound.sampleRate, 1, {}};
    // Nothing said gives mono samples with no padding at all.
    if (voice.empty())
        return finished;

    // The voice holds a sample above silenceLevel, so with the default level the peak is at least
    // 34 and the gain never divides by zero; a quiet voice is raised, a clipped one (peak 32768)
    // lowered slightly.
    const int peak = loudness(std::ranges::max(voice, {}, loudness));
    const double gain = PeakLevel / std::abs(peak);
    const int fadeIn = framesIn(FadeInMs, sound.sampleRate);
    const int fadeOut = framesIn(FadeOutMs, sound.sampleRate);
    const int pad = framesIn(PadMs, sound.sampleRate);
    const int length = static_cast<int>(voice.size());

    // Zero-filled, so the 50 ms pads at both ends stay silent and only the middle is written.
    finished.samples = QByteArray((2 * pad + length) * 2, '\0');
    char* out = finished.samples.data() + pad * 2;
    for (int i = 0; i < length; ++i) {
        // Both fades multiply: at 44100 Hz the release spans 1764 frames, so a sample 882 frames
        // before the end is scaled by 0.25, the last one by 0, and the first by a rise of 0.
        const double shaped = voice[i] * gain * rise(i, fadeIn) * release(length - 1 - i, fadeOut);
        // Clamps in case rounding after scaling goes past the 16-bit range.
        qToLittleEndian(static_cast<qint16>(std::clamp(std::lround(shaped), -32768L, 32767L)), out + 2 * i);
    }
    return finished;
}

// Builds the 44-byte canonical header in front of the samples; the RIFF size counts everything
// after its own 8 bytes, hence 36 plus the data bytes.
QByteArray encodeWav(const Pcm16& sound)
{
    const auto dataBytes = static_cast<quint32>(sound.samples.size());
    const auto blockAlign = static_cast<quint16>(2 * sound.channels);
    QByteArray wav(44, '\0');
    char* h = wav.data();
    const auto put32 = [](char* at, quint32 v) { qToLittleEndian(v, at); };
    const auto put16 = [](char* at, quint16 v) { qToLittleEndian(v, at); };
    std::copy_n("RIFF", 4, h);
    put32(h + 4, 36 + dataBytes);
    std::copy_n("WAVEfmt ", 8, h + 8);
    put32(h + 16, 16);
    put16(h + 20, 1);  // PCM
    put16(h + 22, static_cast<quint16>(sound.channels));
    put32(h + 24, static_cast<quint32>(sound.sampleRate));
    // Byte rate: mono at 44100 Hz with 2-byte frames gives 88200.
    put32(h + 28, static_cast<quint32>(sound.sampleRate) * blockAlign);
    put16(h + 32, blockAlign);
    put16(h + 34, 16);
    std::copy_n("data", 4, h + 36);
    put32(h + 40, dataBytes);
    return wav + sound.samples;
}
