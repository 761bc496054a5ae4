// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include "SharedState.h"

#include <QFile>

void Sound::PlayEffect(const QString& name)
{
    PlayFile(state_.SoundsFolder + name);
}

void Sound::PlayFile(const QString& path)
{
    // A file we cannot open is skipped without a word.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.close();
    player_.play(path);
}
