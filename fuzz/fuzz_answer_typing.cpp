// SPDX-License-Identifier: GPL-3.0-or-later
// The typing rules of every answer and key box on any word and any sequence
// of keys, buttons, pastes and caret moves — including boxes and carets that
// the rules never made themselves. The input is a word file, a NUL, then the
// moves, two bytes each. The rules must stay within their texts (bounds
// checks are live in this build) and keep their promises: a puzzle's box as
// long as its answer, a name or key box within its length, whole characters
// on the hangman's word line.
#include "FuzzSupport.h"
#include "core/NameTyping.h"
#include "core/WordText.h"
#include "games/guessing/GuessingRules.h"
#include "games/hangman/HangmanRules.h"
#include "games/jigsaw/JigsawRules.h"

#include <QStringList>
#include <algorithm>

namespace {

// Reads the moves: each one a kind and an argument.
class Moves {
public:
    explicit Moves(QByteArray bytes) : bytes_(bytes) {}
    bool next(int& kind, int& argument)
    {
        if (at_ + 2 > bytes_.size())
            return false;
        kind = static_cast<uint8_t>(bytes_[at_]);
        argument = static_cast<uint8_t>(bytes_[at_ + 1]);
        at_ += 2;
        return true;
    }

private:
    QByteArray bytes_;
    qsizetype at_ = 0;
};

// A character a child could produce: a letter of the word, one of the
// keyboard's, or any code unit at all (half a surrogate pair included).
QChar characterOf(int argument, const QString& word)
{
    if (argument < 64 && !word.isEmpty())
        return word[argument % word.size()];
    if (argument < 128)
        return QChar(argument);
    return QChar(argument < 192 ? 0xD800 + argument : argument);
}

// A caret anywhere, also before the start and past the end.
int caretOf(int argument) { return argument - 16; }

bool fits(const AnswerBox& box, const QString& answer)
{
    return box.text.size() == answer.size() && box.caret >= 0 && box.caret <= answer.size();
}

void typePuzzle(const QString& answer, const QString& other, QByteArray bytes)
{
    AnswerBox box = openingAnswerBox(answer);
    PROMISE(fits(box, answer));
    Moves moves(bytes);
    int kind, argument;
    while (moves.next(kind, argument)) {
        switch (kind % 8) {
        case 0: box = typeCharacter(box, answer, characterOf(argument, answer)).box; break;
        case 1: box = pressEditKey(box, answer, static_cast<EditKey>(argument % 6)).box; break;
        case 2: box = pressLetterButton(box, answer, argument).box; break;
        case 3: box = pressAccentButton(box, answer, argument).box; break;
        case 4:  // a paste, typed through the rules
            if (other.isEmpty())
                continue;
            for (QChar c : other)
                box = typeCharacter(box, answer, c).box;
            break;
        case 5: box.caret = caretOf(argument); continue;           // a caret the box never had
        case 6: box.text = other.left(argument); continue;         // a text the rules never wrote
        case 7: {  // a wrong answer: the letters typed right stay
            const QString kept = keptLetters(box.text, answer);
            box = {kept, firstUnknown(kept)};
            break;
        }
        }
        PROMISE(fits(box, answer));
    }
}

void typeGuess(const QString& word, const QString& other, QByteArray bytes)
{
    QString box;
    int cursor = 0;
    Moves moves(bytes);
    int kind, argument;
    while (moves.next(kind, argument)) {
        switch (kind % 4) {
        case 0: box.insert(std::clamp<qsizetype>(cursor, 0, box.size()),
                           typedAnswerCharacter(characterOf(argument, word), targetCharacter(word, cursor)));
            break;
        case 1: box += onScreenAnswerCharacter(argument + 97, targetCharacter(word, cursor)); break;
        case 2: box += other; break;
        case 3: cursor = caretOf(argument); break;
        }
    }
    PROMISE(answerIsRight(word, word, capitalWord(word)));
    // The computer's answer appears a whole character at a time.
    for (qsizetype shown = 0; shown < word.size();) {
        const qsizetype next = characterEnd(word, shown);
        PROMISE(next > shown && next <= word.size());
        PROMISE(word.left(next).isValidUtf16() || !word.isValidUtf16());
        shown = next;
    }
}

void playHangman(const QString& word, QByteArray bytes)
{
    HangmanWord game;
    game.begin(word);
    Moves moves(bytes);
    int kind, argument;
    while (moves.next(kind, argument) && !game.lost()) {
        game.reveal(kind % 2 ? 'A' + argument % 26 : argument);
        PROMISE(game.RevealedWord.size() == game.SecretWord.size());
        PROMISE(ShownText(game.RevealedWord).isValidUtf16() || !word.isValidUtf16());
    }
}

void typeName(const QString& other, QByteArray bytes, bool keyBox)
{
    const int longest = keyBox ? 1 : MaxNameLength;
    BoxText box;
    Moves moves(bytes);
    int kind, argument;
    while (moves.next(kind, argument)) {
        switch (kind % 4) {
        case 0: box = pressOnScreenKey(box, argument, keyBox); break;
        case 1: box.start = caretOf(argument); continue;   // a cursor the box never had
        case 2: box.length = caretOf(argument); continue;  // a selection it never had
        case 3:  // the computer's keyboard, or a paste through the same rules
            for (QChar c : other.left(argument % 4 + 1)) {
                const QChar typed = keyBox ? typedKeyCharacter(c).value_or(QChar()) : typedNameCharacter(box.text, c);
                if (!typed.isNull() && box.text.size() < longest)
                    box.text += typed;
            }
            continue;
        }
        PROMISE(box.text.size() <= longest);
        PROMISE(box.start >= 0 && box.start <= box.text.size());
        PROMISE(box.length >= 0 && box.start + box.length <= box.text.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = bytesOf(data, size);
    const qsizetype split = input.indexOf('\0');
    const QByteArray file = split < 0 ? input : input.first(split);
    const QByteArray moves = split < 0 ? QByteArray() : input.sliced(split + 1);
    const QStringList fields = readFields(decodeWordFile(file), 16);
    const QString word = displayedWord(fields.value(0));
    const QString other = fields.value(1);
    for (const QString& answer : {word, capitalWord(word)}) {
        typePuzzle(answer, other, moves);
        typeGuess(answer, other, moves);
        playHangman(answer, moves);
    }
    typeName(other, moves, false);
    typeName(other, moves, true);
    return 0;
}
