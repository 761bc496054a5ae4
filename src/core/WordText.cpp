// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordText.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unused codes
// keep their own value, as Windows does.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each byte becomes one UTF-16 unit; only 0x80-0x9F go through Cp1252High (index code - 0x80), all
// others keep their value as in Latin-1.
QString fromWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        text += QChar(code >= 0x80 && code < 0xA0 ? Cp1252High[code - 0x80] : char16_t(code));
    }
    return text;
}

bool isLineBreak(QChar c) { return c == '\r' || c == '\n'; }
bool isBlank(QChar c) { return c == ' ' || c == '\t'; }

// The line (from 1) of places in a text, asked for in order: CR, LF and CRLF
// each end a line.
class LineCounter {
public:
    explicit LineCounter(const QString& text) : text_(text) {}
    int lineAt(qsizetype at)
    {
        for (; counted_ < at; ++counted_) {
            const QChar c = text_[counted_];
            if (c == '\n' || (c == '\r' && (counted_ + 1 >= text_.size() || text_[counted_ + 1] != '\n')))
                ++line_;
        }
        return line_;
    }

private:
    // Held by reference, so the counter must not outlive the text it counts in.
    const QString& text_;
    qsizetype counted_ = 0;
    int line_ = 1;
};

}  // namespace

// A byte-order mark for UTF-16 or UTF-32 chooses that decoder; otherwise strict UTF-8 is tried,
// and any invalid sequence, such as a lone Latin-1 byte 0xE9, sends the whole file to
// Windows-1252.
QString decodeWordFile(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    if (marked && *marked != QStringConverter::Utf8) {
        QStringDecoder unicode(*marked);
        return unicode(bytes);  // the decoder drops the byte-order mark
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;  // the decoder drops a leading byte-order mark
    return fromWindows1252(bytes);
}

// Splits on commas and line breaks: "a,,b" gives "a", "", "b", while a comma at the end of a line
// adds no empty field. Reading stops once maxFields fields are taken; `lines` gets the line of
// each field's first non-blank character.
QStringList readFields(const QString& text, qsizetype maxFields, QList<int>* lines)
{
    QStringList fields;
    const qsizetype n = text.size();
    qsizetype i = 0;
    LineCounter counter(text);
    while (i < n && fields.size() < maxFields) {
        while (i < n && isBlank(text[i]))
            ++i;
        if (i < n && isLineBreak(text[i])) {
            ++i;  // a line break after a comma, or an empty line, ends no field
            continue;
        }
        if (i >= n)
            break;
        if (lines)
            *lines << counter.lineAt(i);
        QString field;
        // A quoted field runs to the next quote, across commas and line breaks, with its blanks
        // kept; with no closing quote it takes the rest of the text.
        if (text[i] == '"') {
            const qsizetype close = text.indexOf('"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            field = text.mid(i + 1, end - i - 1);
            i = end + 1;
            while (i < n && text[i] != ',' && !isLineBreak(text[i]))
                ++i;  // whatever follows the closing quote is not part of the field
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != ',' && !isLineBreak(text[i]))
                ++i;
            field = text.mid(start, i - start);
            // Leading blanks were skipped above, so an unquoted field is trimmed at both ends.
            while (!field.isEmpty() && isBlank(field.back()))
                field.chop(1);
        }
        fields << field;
        if (i < n && text[i] == ',')
            ++i;
    }
    return fields;
}

bool holdsControlCharacters(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString displayedWord(const QString& word)
{
    QString shown = word;
    // U+2019 (right single quotation mark) becomes a plain apostrophe.
    shown.replace(QChar(0x2019), QChar('\''));
    return shown;
}

namespace {

bool isSmallLetter(char16_t c)
{
    // Each Latin-1 small letter here lies exactly 32 above its capital in isCapitalLetter.
    return (c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);  // not ÷
}

bool isCapitalLetter(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);  // not ×
}

}  // namespace

// Gives the typed letter in the target's case: typed 0xE9 against target 'A' gives 0xC9. A
// non-letter, or a letter already in the target's case, comes back unchanged.
QChar letterInCaseOf(QChar typed, QChar target)
{
    const char16_t t = typed.unicode();
    if (isSmallLetter(t) && isCapitalLetter(target.unicode()))
        return QChar(char16_t(t - 32));
    if (isCapitalLetter(t) && isSmallLetter(target.unicode()))
        return QChar(char16_t(t + 32));
    return typed;
}

QString capitalWord(const QString& word)
{
    QString upper = word;
    for (QChar& c : upper) {
        const char16_t code = c.unicode();
        // Only a-z and codes 0xE0-0xFF are shifted down by 32; every other character stays as it
        // is.
        if ((code >= 'a' && code <= 'z') || (code >= 0xE0 && code <= 0xFF))
            c = QChar(char16_t(code - 32));
    }
    return upper;
}

// The index just past the character at `at`, counting a surrogate pair as one; out of range it is
// at + 1 clamped to the text, so -5 gives 0 and size gives size.
qsizetype characterEnd(const QString& text, qsizetype at)
{
    if (at < 0 || at >= text.size())
        return std::clamp<qsizetype>(at + 1, 0, text.size());
    const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    return at + (pair ? 2 : 1);
}
