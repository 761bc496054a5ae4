// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SdlSoundPlayer.h"
#include "core/Speech.h"

#include <QApplication>
#include <memory>

// The program's player: sounds through SDL's audio, a word without a
// recording spoken into the cache folder first, warning beeps through the
// desktop itself.
class ProgramSoundPlayer final : public SdlSoundPlayer {
public:
    ProgramSoundPlayer()
        : SdlSoundPlayer({}, [cache = std::make_shared<SpeechCache>(speechCacheFolder())](const QString& text) {
              return cache->wavFile(text);
          })
    {
    }
    void beep() override { QApplication::beep(); }
};
