// SPDX-License-Identifier: GPL-3.0-or-later
#include "Doubles.h"

#include <QFileInfo>

// Each played path is cut to its last part, in play order: a path ending in "/dingdong.wav" gives
// "dingdong.wav".
QStringList RecordingPlayer::fileNames() const
{
    QStringList names;
    for (const QString& path : played)
        names << QFileInfo(path).fileName();
    return names;
}
