// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// The rules of "Juego del ahorcado" that need no window: one word to guess
// and what the word line shows of it.

// One game's word: the word as played, the word as guessed so far, the
// letters used and the wrong ones.
struct HangmanWord {
    // The eighth wrong letter completes the figure and loses the game.
    static constexpr int LosingGuesses = 8;

    QString SecretWord;    // the word to guess, as played
    QString RevealedWord;  // a hidden letter is "-", every other character the word's own
    int WrongGuesses = 0;
    std::array<bool, 26> UsedLetters{};  // A-Z: each letter is played once a game

    // A new game with `word`. Only the letters a-z, A-Z are hidden: spaces,
    // apostrophes, hyphens, ñ, ü and the accented vowels are given from the
    // start, since the 26 letter buttons cannot ask for them.
    void begin(const QString& word);

    // Shows the letter of capital code `letter` (65-90) wherever the word
    // holds it, as a capital or as a small letter, and says whether it
    // did; a letter the word lacks counts as one more wrong letter. N never
    // matches ñ, and no letter matches an accented vowel. The letter is used
    // from then on: played again, it changes nothing and says false.
    bool reveal(int letter);

    // Whether the letter of capital code `letter` was played in this game.
    bool used(int letter) const { return letter >= 'A' && letter <= 'Z' && UsedLetters[letter - 'A']; }

    // Gives the whole word, as at the end of a game.
    void revealAll() { RevealedWord = SecretWord; }

    bool guessed() const { return RevealedWord == SecretWord; }
    bool lost() const { return WrongGuesses >= LosingGuesses; }
};

// What the word line shows of `revealed`: each whole character followed by one
// blank, so the hyphens stand apart and a space in the word shows as a
// wider gap.
QString ShownText(const QString& revealed);
