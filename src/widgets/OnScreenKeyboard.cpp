// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnScreenKeyboard.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Every key gets this face colour, whatever the panel's own colour is.
const QColor KeyColour(0x80, 0x80, 0xFF);
// KeyStep and RowHeight match KeyboardKey's default width and height, so the keys of a row and the
// two rows touch without gaps.
constexpr int KeyStep = 39;
constexpr int LettersInRow = 13;
constexpr int RowHeight = 35;

// Turns a key's code into its caption in the case the keyboard is set to: code 'a' with capitals
// gives 'A', and code 'A' without capitals gives 'a'.
QChar letterIn(int code, bool capitals)
{
    const QChar letter(code);
    return capitals ? letter.toUpper() : letter.toLower();
}

}  // namespace

QList<KeyboardKey> letterRows(int firstCode)
{
    QList<KeyboardKey> keys;
    // The 26 keys fill two rows of 13. For example, i = 14 from 'a' gives 'o', with x = 39 × (14 %
    // 13) = 39 and y = 35 × (14 / 13) = 35: the second key of the lower row.
    for (int i = 0; i < 2 * LettersInRow; ++i)
        keys.append({firstCode + i, KeyStep * (i % LettersInRow), RowHeight * (i / LettersInRow)});
    return keys;
}

QList<KeyboardKey> accentRow()
{
    const QString accented = u"áéíñóúü"_s;
    QList<KeyboardKey> keys;
    // The seven keys sit in one row at y = 0, so the last, 'ü', sits at x = 39 × 6 = 234.
    for (int k = 0; k < accented.size(); ++k)
        keys.append({accented.at(k).unicode(), KeyStep * k, 0});
    return keys;
}

OnScreenKeyboard::OnScreenKeyboard(const QList<KeyboardKey>& keys, const QColor& panelColour, QWidget* parent)
    : QFrame(parent)
{
    setBackgroundColour(this, panelColour);
    for (const KeyboardKey& spec : keys) {
        QPushButton* key =
            makeFlatButton(this, spec.caption, KeyColour, spec.x, spec.y, spec.width, spec.height, spec.font);
        key->setToolTip(spec.toolTip);
        // A screen reader says a letter key's letter, and a command key's tip
        // ("Delete") rather than its arrow.
        if (!QChar(spec.code).isLetter() && !spec.toolTip.trimmed().isEmpty())
            key->setAccessibleName(spec.toolTip.trimmed());
        key->setFocusPolicy(Qt::NoFocus);
        const int code = spec.code;
        connect(key, &QPushButton::clicked, this, [this, code] { emit keyClicked(code); });
        // Two keys with the same code would both stay on the panel, but the map keeps only the
        // later one, and key() and setCapitals reach only that one.
        keys_[code] = key;
    }
    // A letter key's caption in the table is replaced here, so the keyboard starts with small
    // letters.
    setCapitals(false);
}

// Only keys whose code is a letter change, and that includes the accented ones: 'ñ' becomes 'Ñ' in
// capitals.
void OnScreenKeyboard::setCapitals(bool capitals)
{
    for (const auto& [code, key] : keys_)
        if (QChar(code).isLetter())
            key->setText(letterIn(code, capitals));
}

QPushButton* OnScreenKeyboard::key(int code) const
{
    const auto found = keys_.find(code);
    return found == keys_.end() ? nullptr : found->second;
}
