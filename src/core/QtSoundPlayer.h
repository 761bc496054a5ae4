#pragma once

#include "SoundPlayer.h"

#include <QThread>

class AudioWorker;

// Plays sounds through Qt Multimedia's audio sink. Reading, decoding and
// opening the device happen on a thread of their own, so that starting a
// sound never holds up the windows. Without an audio device it stays silent.
class QtSoundPlayer : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void play(const QString& path) override;

private:
    QThread thread_;
    AudioWorker* worker_;
};
