// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Look.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QList>
#include <QString>
#include <map>

class QPushButton;

// One key of an on-screen keyboard: the code it reports, where it sits in the
// panel, and how it looks. A key whose code is a letter shows that letter, as
// a capital or a small letter as the keyboard is set; any other key shows its
// own caption.
struct KeyboardKey {
    int code;
    int x, y;
    QString caption = {};
    QString toolTip = {};
    QFont font = comicFont(15.75, true);
    int width = 39;
    int height = 35;
};

// The 26 letters in two rows of 13 (a to m above, n to z below), 39 px apart;
// the codes run from `firstCode`: 'a' or 'A'.
QList<KeyboardKey> letterRows(int firstCode);
// The accented letters á é í ñ ó ú ü side by side, each reporting the code of
// its small letter.
QList<KeyboardKey> accentRow();

// A panel of flat #8080FF keys made from a table. A click reports the key's
// code; what it means is up to the window. The keys never take the focus, so
// the box being typed in keeps its cursor and selection. It is a frame, so a
// window may give the panel a border.
class OnScreenKeyboard : public QFrame {
    Q_OBJECT
public:
    OnScreenKeyboard(const QList<KeyboardKey>& keys, const QColor& panelColour, QWidget* parent);

    // Captions the letter keys in capitals or small letters. What a key
    // reports does not change.
    void setCapitals(bool capitals);

    // The key that reports `code`; null when there is none.
    QPushButton* key(int code) const;

signals:
    void keyClicked(int code);

private:
    std::map<int, QPushButton*> keys_;
};
