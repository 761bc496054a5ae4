// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <limits>

// Text of a word file: UTF-16 or UTF-32 when it starts with their byte-order
// mark (what editors save as "Unicode"), UTF-8 when the bytes are valid UTF-8
// (with or without a byte-order mark), else Windows-1252, the file format's
// own character set.
QString decodeWordFile(const QByteArray& bytes);

// The fields of a word file. A field ends at a comma or a line break (CR, LF
// or CRLF); blanks and tabs before a field are skipped, and so are blanks
// after an unquoted one; a field in double quotes may hold commas. Empty
// lines hold no field. Reading stops after `maxFields` fields. `lines`, when
// given, receives the line (from 1) on which each field begins.
QStringList readFields(const QString& text, qsizetype maxFields = std::numeric_limits<qsizetype>::max(),
                       QList<int>* lines = nullptr);

// Whether a word holds characters no word has: control codes, such as the
// NULs of a file in another encoding, or the bytes of a file that is no text.
bool holdsControlCharacters(const QString& word);

// A word as it is shown: the typographic apostrophe ’ becomes '.
QString displayedWord(const QString& word);

// The capital-letter form of a displayed word: a-z and the Windows-1252
// letters from 224 up move down by 32 (ÿ to ß, as the rule has it); ß,
// ¿, ¡ and everything else stay as they are.
QString capitalWord(const QString& word);

// A letter typed where the word has `target` takes the target's case: a
// small letter becomes its capital where the target is a capital, and a
// capital its small letter where the target is small. That holds for a-z
// and for the accented letters, ñ and ü alike (32 codes apart, as in the
// capital-letter form of a word). Anything else stays as typed.
QChar letterInCaseOf(QChar typed, QChar target);

// Where the whole character (code point) that begins at `at` ends: one
// UTF-16 unit further, or two for a character beyond the Basic Multilingual
// Plane (an emoji), so that a word is never cut inside one.
qsizetype characterEnd(const QString& text, qsizetype at);
