// SPDX-License-Identifier: GPL-3.0-or-later
#include "HangmanRules.h"

#include "core/WordText.h"

namespace {

constexpr QChar Hidden = u'-';

bool isPlainLetter(QChar c)
{
    const char16_t code = c.unicode();
    // The code range is tested rather than QChar::isLetter, so ñ, ü and the accented vowels fall
    // outside it and stay shown from the start.
    return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
}

}  // namespace

void HangmanWord::begin(const QString& word)
{
    SecretWord = word;
    RevealedWord = word;
    for (QChar& c : RevealedWord) {
        if (isPlainLetter(c))
            c = Hidden;
    }
    WrongGuesses = 0;
    UsedLetters = {};
}

bool HangmanWord::reveal(int letter)
{
    // A code outside A-Z, or a letter already played, changes nothing and is not counted as wrong.
    if (letter < 'A' || letter > 'Z' || used(letter))
        return false;
    // The letter is marked before the search, so playing it again is refused whether or not it was
    // found.
    UsedLetters[letter - 'A'] = true;
    bool found = false;
    for (qsizetype i = 0; i < SecretWord.size(); ++i) {
        const int code = SecretWord[i].unicode();
        // Adding 32 gives the small letter's code, so 'E' (69) also matches 'e' (101).
        if (code == letter || code == letter + 32) {
            RevealedWord[i] = SecretWord[i];
            found = true;
        }
    }
    if (!found)
        ++WrongGuesses;
    return found;
}

QString ShownText(const QString& revealed)
{
    QString shown;
    // Each character adds itself and one blank, so "-a-" becomes "- a - ".
    shown.reserve(revealed.size() * 2);
    for (qsizetype at = 0; at < revealed.size();) {
        // The loop steps by whole characters as characterEnd finds them, so a character spanning
        // several code units gets a single blank after it.
        const qsizetype end = characterEnd(revealed, at);
        shown.append(QStringView(revealed).sliced(at, end - at)).append(u' ');
        at = end;
    }
    return shown;
}
