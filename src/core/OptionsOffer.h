// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the options dialog offers in a game. Each game's row in the game
// table says what it offers.

// The used-words choice reads differently in the two games that have it, but
// both of its wordings set HideUsedWords, true for the first of the two.
enum class UsedWordsChoice {
    None,
    HideOrKeepUsed,  // "Tres en raya": claimed words disappear or stay
    ShowOrHideList,  // "Juego de adivinanzas": the word list shows or not
};

struct OptionsOffer {
    bool levelsOpen = false;  // the three levels can be chosen
    bool speed = false;       // the snap speed scroll bar
    UsedWordsChoice usedWords = UsedWordsChoice::None;
    bool letterCase = false;  // capital or small letters
    bool keyboard = false;    // "Mostrar el teclado"
    // Whether the keyboard tick follows ShowKeyboard at each opening; where it
    // does not, it stays as the dialog was last left.
    bool keyboardFollowsSetting = false;
    bool note = false;  // the "Note" button comes up (and stays from then on)
};
