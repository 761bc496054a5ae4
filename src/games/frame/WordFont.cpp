// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordFont.h"

double wordFontSize(const QString& word, bool capitals, const WordSizeTable& table)
{
    const qsizetype length = word.size();
    // For example, an 18-character word gets middleWord (20 pt in the viewer) in capitals but
    // shortWord (22 pt) as written.
    if (capitals) {
        if (length >= 21)
            return table.capitals.longWord;
        return length >= 16 ? table.capitals.middleWord : table.capitals.shortWord;
    }
    if (length >= 23)
        return table.written.longWord;
    return length >= 19 ? table.written.middleWord : table.written.shortWord;
}
