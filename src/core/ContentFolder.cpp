// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentFolder.h"

#include "WordSets.h"

#include <QDir>
#include <QFileInfo>

QString contentFolder(const QString& programFolder)
{
    const QDir beside(programFolder);
    const QDir installed(beside.filePath("../share/lorvanta"));
    for (const QDir& folder : {beside, installed})
        if (QFileInfo(folder.filePath(MasterListName)).isFile())
            return folder.canonicalPath();
    return programFolder;  // nothing found: the program says so when it reads the list
}
