// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

struct SharedState;

// The typing rules of the player set-up: how names and snap keys come out of
// the computer's keyboard and the on-screen keys, what Enter does, when two
// players hold the same key, and when the set-up may be confirmed or left.
//
// Boxes are numbered as in the dialog: 0 and 1 the names of players A and
// B, 2 and 3 their snap keys.

inline constexpr int MaxNameLength = 25;

// The on-screen keys that type no character, by their index on the keyboard.
// The others are indexed by the character they type.
enum OnScreenCommand { EnterKey = 0, CursorLeftKey = 1, CursorRightKey = 2, DeleteKey = 3 };

// What a box holds: its text and the selected stretch of it; with nothing
// selected, `start` is where the cursor stands.
struct BoxText {
    QString text;
    int start = 0;
    int length = 0;
    bool operator==(const BoxText&) const = default;
};

// The character a name box takes from the computer's keyboard: a small
// letter a-z that begins the name or follows a blank becomes a capital.
// `before` is the text in front of the cursor.
QChar typedNameCharacter(const QString& before, QChar typed);

// The character a key box takes from the computer's keyboard: a-z become
// A-Z, A-Z stay; anything else is refused.
std::optional<QChar> typedKeyCharacter(QChar typed);

// The letter an on-screen key types: a capital in a key box, at the start of
// a name and after a blank, an apostrophe or "Mc"; else a small letter.
QChar onScreenLetter(const QString& before, QChar letter, bool keyBox);

// What an on-screen key other than Enter does to a box. Typed characters
// replace the selection; a name holds at most 25 characters, a key one. A
// cursor or selection outside the text is first brought within it.
BoxText pressOnScreenKey(const BoxText& box, int key, bool keyBox);

// What Enter asks of the dialog: nothing, "OK", the focus in another box, or
// a beep.
struct EnterMove {
    enum Kind { Nothing, Confirm, Focus, Beep };
    Kind kind = Nothing;
    int box = -1;  // the box that takes the focus
    bool operator==(const EnterMove&) const = default;
};

// Enter on the computer's keyboard in `box`; `keys` when the game needs the
// players' keys ("¡Burro!").
EnterMove enterOnKeyboard(int box, bool keys, bool twoPlayers, bool okEnabled);
// The on-screen Enter key while `box` is the box being typed in.
EnterMove enterOnScreen(int box, bool keys, bool twoPlayers, bool okEnabled);

// Two players may not share a snap key: a key box clashes when it holds the
// same key as the other one.
bool keysClash(const QString& key, const QString& otherKey);
// The refusal of a key already taken: the other player's confirmed name, or
// else the name in their box, or else "The other player", + " chose that key."
QString keyClashMessage(const QString& otherConfirmedName, const QString& otherBoxName);

// Whether the set-up may be confirmed: both names, and both keys where the
// game needs them.
bool okAllowed(bool keys, const QString& nameA, const QString& nameB, const QString& keyA,
               const QString& keyB);

// Whether the players of CurrentGame are complete: both names, and both keys
// where the game needs them.
bool playersComplete(const SharedState& state);

// Whether "Cancel" leaves the players as they are. Otherwise the game that
// asked for them has none and goes back to the menu.
bool cancelKeepsPlayers(const SharedState& state, bool okEnabled);
