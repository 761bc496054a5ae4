// SPDX-License-Identifier: GPL-3.0-or-later
// The WAV reader on any bytes: it ends, and what it gives a device can play.
#include "FuzzSupport.h"
#include "core/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<Pcm16> pcm = decodeWav(bytesOf(data, size));
    if (pcm) {
        PROMISE(pcm->channels == 1 || pcm->channels == 2);
        PROMISE(pcm->sampleRate >= 1000 && pcm->sampleRate <= 384000);
        PROMISE(pcm->samples.size() % (2 * pcm->channels) == 0);
        PROMISE(pcm->samples.size() <= 2 * static_cast<qsizetype>(size));
    }
    return 0;
}
