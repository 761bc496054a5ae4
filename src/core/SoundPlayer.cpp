// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include "SharedState.h"

#include "RegularFile.h"

void Sound::PlayEffect(const QString& name)
{
    PlayFile(state_.SoundsFolder + name);
}

void Sound::PlayFile(const QString& path)
{
    // A file we cannot open is skipped without a word; so is anything but a
    // plain file, which could keep open() waiting.
    QFile file;
    if (!openRegularFile(file, path))
        return;
    file.close();
    player_.play(path);
}
