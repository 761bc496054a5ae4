// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameTyping.h"

#include "Games.h"
#include "SharedState.h"

#include <algorithm>

namespace {

bool isSmallLetter(QChar c)
{
    return c >= u'a' && c <= u'z';
}

bool isCapitalLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

QChar capitalOf(QChar c)
{
    return QChar(c.unicode() - 32);
}

// The box as the rules take it, whatever it held: the cursor and the
// selection within the text.
BoxText fitted(const BoxText& box)
{
    const int size = static_cast<int>(box.text.size());
    const int start = std::clamp(box.start, 0, size);
    return {box.text, start, std::clamp(box.length, 0, size - start)};
}

// The selection taken out: what is left, the cursor where the selection began.
BoxText withoutSelection(const BoxText& box)
{
    return {QString(box.text).remove(box.start, box.length), box.start};
}

BoxText inserted(const BoxText& box, QChar c, bool keyBox)
{
    BoxText result = withoutSelection(box);
    if (result.text.size() >= (keyBox ? 1 : MaxNameLength))
        return box;
    result.text.insert(result.start, c);
    ++result.start;
    return result;
}

BoxText deletedBeforeCursor(const BoxText& box)
{
    if (box.length > 0)
        return withoutSelection(box);
    if (box.start == 0)
        return box;
    return {QString(box.text).remove(box.start - 1, 1), box.start - 1};
}

EnterMove focusOn(int box)
{
    return {EnterMove::Focus, box};
}

const EnterMove Confirm{EnterMove::Confirm};
const EnterMove Beep{EnterMove::Beep};
const EnterMove Nothing{};

}  // namespace

QChar typedNameCharacter(const QString& before, QChar typed)
{
    const bool startsWord = before.isEmpty() || before.endsWith(u' ');
    return isSmallLetter(typed) && startsWord ? capitalOf(typed) : typed;
}

std::optional<QChar> typedKeyCharacter(QChar typed)
{
    if (isSmallLetter(typed))
        return capitalOf(typed);
    if (isCapitalLetter(typed))
        return typed;
    return std::nullopt;
}

QChar onScreenLetter(const QString& before, QChar letter, bool keyBox)
{
    const bool capital = keyBox || before.isEmpty() || before.endsWith(u' ') || before.endsWith(u'\'')
                         || before.endsWith(u"Mc");
    return capital ? capitalOf(letter) : letter;
}

BoxText pressOnScreenKey(const BoxText& given, int key, bool keyBox)
{
    const BoxText box = fitted(given);
    switch (key) {
    case CursorLeftKey:
        return box.start > 0 ? BoxText{box.text, box.start - 1} : box;
    case CursorRightKey: {
        const int end = box.start + box.length;
        return end < box.text.size() ? BoxText{box.text, end + 1} : box;
    }
    case DeleteKey:
        return deletedBeforeCursor(box);
    case u' ':
    case u'\'':
    case u'-':
        return inserted(box, QChar(key), keyBox);
    default:
        if (key >= u'a' && key <= u'z') {
            const QChar letter = onScreenLetter(box.text.left(box.start), QChar(key), keyBox);
            return inserted(box, letter, keyBox);
        }
        return box;
    }
}

EnterMove enterOnKeyboard(int box, bool keys, bool twoPlayers, bool okEnabled)
{
    switch (box) {
    case 0:
        if (keys)
            return focusOn(2);
        if (twoPlayers)
            return focusOn(1);
        return okEnabled ? Confirm : Nothing;
    case 1:
        if (!keys)
            return okEnabled ? Confirm : focusOn(0);
        return focusOn(3);
    case 2:
        if (twoPlayers)
            return focusOn(1);
        return okEnabled ? Confirm : Beep;
    default:
        return okEnabled ? Confirm : Beep;
    }
}

EnterMove enterOnScreen(int box, bool keys, bool twoPlayers, bool okEnabled)
{
    if (okEnabled)
        return Confirm;
    switch (box) {
    case 0:
        if (keys)
            return focusOn(2);
        return twoPlayers ? focusOn(1) : Nothing;
    case 1:
        return focusOn(keys ? 3 : 0);
    case 2:
        return twoPlayers ? focusOn(1) : Beep;
    default:
        return Beep;
    }
}

bool keysClash(const QString& key, const QString& otherKey)
{
    return !key.isEmpty() && key == otherKey;
}

QString keyClashMessage(const QString& otherConfirmedName, const QString& otherBoxName)
{
    QString other = otherConfirmedName;
    if (other.isEmpty())
        other = otherBoxName;
    if (other.isEmpty())
        other = QStringLiteral("The other player");
    return other + QStringLiteral(" chose that key.");
}

bool okAllowed(bool keys, const QString& nameA, const QString& nameB, const QString& keyA,
               const QString& keyB)
{
    const bool names = !nameA.isEmpty() && !nameB.isEmpty();
    if (keys)
        return names && !keyA.isEmpty() && !keyB.isEmpty();
    return names;
}

bool playersComplete(const SharedState& state)
{
    const bool names = !state.PlayerAName.isEmpty() && !state.PlayerBName.isEmpty();
    if (needsKeys(state.CurrentGame))
        return names && state.PlayerAKey != 0 && state.PlayerBKey != 0;
    return names;
}

bool cancelKeepsPlayers(const SharedState& state, bool okEnabled)
{
    if (!state.CurrentGame)
        return false;
    const bool confirmedForThisGame = needsKeys(state.CurrentGame) ? state.KeysConfirmed : state.NamesConfirmed;
    if (okEnabled && confirmedForThisGame)
        return true;
    // Otherwise only players that are still complete for this game stay.
    return playersComplete(state);
}
