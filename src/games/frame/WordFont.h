// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Point sizes of a word label for long, middle-length and short words.
struct WordSizes {
    double longWord;
    double middleWord;
    double shortWord;
};

// A label's sizes for words in capitals and for words as written. Capitals
// are wider, so they step down sooner: from 21 and 16 characters, against 23
// and 19 for words as written.
struct WordSizeTable {
    WordSizes capitals;
    WordSizes written;
};

// The word viewer's label, 361 px wide.
inline constexpr WordSizeTable ViewerWordSizes{{16, 20, 22}, {18, 20, 22}};

// The point size at which a label shows `word`, smaller for longer words so
// that every word of a topic fits.
double wordFontSize(const QString& word, bool capitals, const WordSizeTable& table = ViewerWordSizes);
