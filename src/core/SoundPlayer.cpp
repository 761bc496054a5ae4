// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include "SharedState.h"
#include "WordSets.h"

#include "RegularFile.h"

void Sound::PlayEffect(const QString& name)
{
    PlayFile(state_.SoundsFolder + name);
}

namespace {

// A file we cannot open is skipped without a word; so is anything but a
// plain file, which could keep open() waiting.
bool canOpen(const QString& path)
{
    QFile file;
    return openRegularFile(file, path);
}

}  // namespace

void Sound::PlayFile(const QString& path)
{
    if (canOpen(path))
        player_.play(path);
}

void Sound::PlayWord(int i)
{
    const QString recording = wordSoundPath(state_, i);
    if (canOpen(recording))
        player_.play(recording);
    else
        player_.say(state_.Words[i]);
}
