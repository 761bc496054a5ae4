// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The moves of a person at the games' windows, the same in the flow tests and
// in the soak bench, which plays each game a thousand times.
#include "core/SharedState.h"
#include "games/frame/ClickLabel.h"
#include "games/guessing/Guessing.h"
#include "games/guessing/GuessingRules.h"
#include "games/jigsaw/Jigsaw.h"
#include "games/memory/Memory.h"
#include "games/noughts/Connections.h"
#include "support/TestApp.h"
#include "widgets/TypingBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

// "Juego de memoria": the first two cards still face down turned, whatever
// the person saw before.
inline void turnFirstTwoFaceDown(Memory& m)
{
    const auto faceDown = [&m](int from) {
        return int(std::find(m.CardState.begin() + from, m.CardState.end(), FaceDown) - m.CardState.begin());
    };
    const int first = faceDown(0);
    QTest::mouseClick(m.PictureBox[first], Qt::LeftButton);
    QTest::mouseClick(m.PictureBox[faceDown(first + 1)], Qt::LeftButton);
}

// "Tres en raya": a click on the word of the picture in `square`.
inline void clickWordOf(Connections& c, const SharedState& s, int square)
{
    QTest::mouseClick(c.WordBox[placeOf(c.WordOrder, s.CardOrder[square])], Qt::LeftButton);
}

// "Juego de adivinanzas": after the article already in the box, the hidden
// picture's word (or a wrong word), then "OK".
inline void answerHiddenPicture(Guessing& g, const SharedState& s, bool right)
{
    const QString& word = s.Words[s.CardOrder[g.CurrentCard]];
    type(g.TextBox, right ? word.mid(prefilledArticle(word).size()) : "x");
    QTest::mouseClick(g.Command12, Qt::LeftButton);
}

// "Rompecabezas": key presses of the characters, accented letters included,
// as a keyboard with a Spanish layout sends them.
inline void typeAnswer(Jigsaw& j, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(j.TextBox, &press);
    }
}

// "Rompecabezas": the rest of the answer typed from the caret, then Enter.
inline void finishAnswer(Jigsaw& j)
{
    typeAnswer(j, j.AnswerText.mid(j.TextBox->cursorPosition()));
    QTest::keyClick(j.TextBox, Qt::Key_Return);
}
