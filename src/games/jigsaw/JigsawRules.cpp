// SPDX-License-Identifier: GPL-3.0-or-later
#include "JigsawRules.h"

#include "core/Random.h"
#include "core/WordText.h"

#include <algorithm>

namespace {

// The "?" that stands for a letter still to be found: in the mask, in a place rubbed out, and in
// what is kept after a wrong answer.
constexpr QChar Unknown = u'?';

bool isSmall(QChar c) { return c >= u'a' && c <= u'z'; }
bool isCapital(QChar c) { return c >= u'A' && c <= u'Z'; }

bool atEnd(const AnswerBox& box, const QString& answer) { return box.caret >= answer.size(); }

}  // namespace

bool isPuzzleLetter(QChar c)
{
    const char16_t code = c.unicode();
    // Only the one UTF-16 unit is looked at; the codes 192 to 255 are the Latin-1 range that holds
    // the accented letters, ñ and ü.
    return isSmall(c) || isCapital(c) || (code >= 192 && code <= 255);
}

QString answerMask(const QString& answer)
{
    QString mask = answer;
    for (QChar& c : mask)
        if (isPuzzleLetter(c))
            c = Unknown;
    return mask;
}

namespace {

// The box as the rules keep it, whatever it held: as long as the answer (cut,
// or filled up from the answer's mask), the caret within it.
AnswerBox fitted(const AnswerBox& box, const QString& answer)
{
    const qsizetype length = answer.size();
    const QString text = box.text.left(length) + answerMask(answer).mid(box.text.size());
    // The caret is kept within 0 .. the answer's length, so the end itself is a valid place for
    // it.
    return {text, static_cast<int>(std::clamp<qsizetype>(box.caret, 0, length))};
}

// A character written at the caret, which moves on.
Typed written(AnswerBox box, QChar c)
{
    // The caret must lie before the end; every caller checks atEnd first, after the caret has been
    // moved.
    box.text[box.caret] = c;
    ++box.caret;
    return {box};
}

// Where a letter goes: past the blanks, hyphens and the like at the caret to
// the next letter of the word, as after the article written out.
AnswerBox atNextLetter(AnswerBox box, const QString& answer)
{
    // The caret stops on the first letter at or after it, or at the end if no letter is left.
    while (box.caret < answer.size() && !isPuzzleLetter(answer[box.caret]))
        ++box.caret;
    return box;
}

// A letter, in the case of the word's letter, at the next letter's place;
// nothing is written past the last letter.
Typed letterWritten(const AnswerBox& box, const QString& answer, QChar letter)
{
    const AnswerBox at = atNextLetter(box, answer);
    // With no letter left, the caret stays at the end and nothing beeps.
    if (atEnd(at, answer))
        return {at};
    // The letter is written in the case of the answer's letter at that place, so "A" typed over
    // the "a" of "casa" is written "a".
    return written(at, letterInCaseOf(letter, answer[at.caret]));
}

}  // namespace

AnswerBox openingAnswerBox(const QString& answer)
{
    const QString mask = answerMask(answer);
    // Each article ends in a blank, so "un " can never match "una casa"; at most one article
    // matches.
    for (const char* article : {"un ", "el ", "la ", "una ", "unos ", "unas "}) {
        const QString written = QString::fromLatin1(article);
        if (answer.startsWith(written))
            return {written + mask.mid(written.size()), static_cast<int>(written.size())};
    }
    return {mask, 0};
}

int answerFontSize(const QString& answer)
{
    // Answers of fewer than 23 characters get 26 points, longer ones 24.
    return answer.size() < 23 ? 26 : 24;
}

Typed typeCharacter(const AnswerBox& given, const QString& answer, QChar key)
{
    // The box is fitted first, so every later step may index the text at the caret without
    // checking its length.
    const AnswerBox box = fitted(given, answer);
    if (atEnd(box, answer))
        return {box};
    if (isPuzzleLetter(key))
        return letterWritten(box, answer, key);
    // A blank, hyphen or the like is written only where the word has it.
    if (key != answer[box.caret])
        return {box, true};
    // A matching sign is written over itself and the caret steps past it.
    return written(box, key);
}

Typed pressEditKey(const AnswerBox& given, const QString& answer, EditKey key)
{
    const AnswerBox box = fitted(given, answer);
    AnswerBox next = box;
    const int end = answer.size();
    switch (key) {
    case EditKey::Home:
        next.caret = 0;
        break;
    case EditKey::End:
        next.caret = end;
        break;
    case EditKey::Left:
        next.caret = std::max(0, box.caret - 1);
        break;
    case EditKey::Right:
        next.caret = std::min(end, box.caret + 1);
        break;
    case EditKey::Backspace:
        if (box.caret == 0)
            return {box, true};
        // At the end the last character goes whatever it is; elsewhere only
        // a letter turns back into "?".
        if (box.caret == end || isPuzzleLetter(answer[box.caret - 1]))
            next.text[box.caret - 1] = Unknown;
        // The caret moves back one place whether or not a character was rubbed out.
        --next.caret;
        break;
    case EditKey::Delete:
        if (box.caret == end)
            return {box, true};
        // Delete mirrors Backspace: at the start the first character turns into "?" whatever it
        // is; elsewhere only a letter does. The caret then moves right.
        if (box.caret == 0 || isPuzzleLetter(answer[box.caret]))
            next.text[box.caret] = Unknown;
        ++next.caret;
        break;
    }
    // The moving keys never beep; Home and End only place the caret.
    return {next};
}

Typed pressLetterButton(const AnswerBox& given, const QString& answer, int capitalCode)
{
    // Codes outside A-Z are brought to A or Z.
    const QChar capital(std::clamp(capitalCode, int('A'), int('Z')));
    return letterWritten(fitted(given, answer), answer, capital);
}

Typed pressAccentButton(const AnswerBox& given, const QString& answer, int smallCode)
{
    // The code is taken as it is, with no check that it is a letter.
    return letterWritten(fitted(given, answer), answer, QChar(smallCode));
}

QString keptLetters(const QString& typed, const QString& answer)
{
    // Starting from the answer shows every blank and sign. A letter place stays only where the
    // typed text has the same character there: "la cosa" against "la casa" keeps "la c?sa", and
    // places past the typed text's end become "?".
    QString kept = answer;
    for (int i = 0; i < answer.size(); ++i) {
        const bool right = i < typed.size() && typed[i] == answer[i];
        if (!right && isPuzzleLetter(answer[i]))
            kept[i] = Unknown;
    }
    return kept;
}

int firstUnknown(const QString& text)
{
    const int at = text.indexOf(Unknown);
    // "la c?sa" gives 4; a text with no "?" gives 0.
    return at < 0 ? 0 : at;
}

std::pair<int, int> openingPieces(Random& random)
{
    const auto middle = [](int piece) { return piece == 5 || piece == 6; };
    int first;
    // Drawing repeats until it misses 5 and 6; the second draw also repeats until it differs from
    // the first.
    do
        first = random.below(12);
    while (middle(first));
    int second;
    do
        second = random.below(12);
    while (second == first || middle(second));
    return {first, second};
}

int pieceToOpen(Random& random, const std::array<bool, 12>& covered)
{
    int piece;
    // Drawing repeats until a covered piece comes up, so with none covered it never ends.
    do
        piece = random.below(12);
    while (!covered[piece]);
    return piece;
}

int puzzlePoints(bool solved, int attemptNumber)
{
    // The first attempt gives 10, the tenth gives 1.
    return solved ? 11 - attemptNumber : 0;
}

PuzzleVerdict puzzleVerdict(bool solved, int attemptNumber, int puzzleNumber, int totalScore)
{
    const bool last = puzzleNumber >= PuzzleCount;
    PuzzleVerdict verdict;
    // On the last puzzle the result line shows the total, solved or not.
    if (last) {
        verdict.result = QString("Has ganado %1 puntos.").arg(totalScore);
        verdict.resultTip = QString(" You scored %1 points. ").arg(totalScore);
    }
    if (!solved) {
        verdict.praise = QStringLiteral("¡ Qué pena !");
        verdict.praiseTip = QStringLiteral(" Too bad ! ");
        if (!last) {
            verdict.result = QStringLiteral("¡ Inténtolo otra vez !");
            verdict.resultTip = QStringLiteral(" Try another one. ");
        }
        verdict.effect = QStringLiteral("uhu.wav");
        return verdict;
    }
    // On the last puzzle only the total decides between the two praises: 75 points give "¡ Bien
    // !". Elsewhere, a total above 80 or fewer than four attempts gives "¡ Bravo !".
    const bool bravo = totalScore > 80 || (!last && attemptNumber < 4);
    verdict.praise = bravo ? QStringLiteral("¡ Bravo !") : QStringLiteral("¡ Bien !");
    verdict.praiseTip = bravo ? QStringLiteral(" Well done! ") : QStringLiteral(" Good! ");
    // The last puzzle keeps the total line set above and gets its own sound.
    if (last) {
        verdict.effect = QStringLiteral("success.wav");
    } else if (attemptNumber == 1) {
        verdict.result = QStringLiteral("¡ Lo conseguiste a la primera !");
        verdict.resultTip = QStringLiteral(" You got it first time! ");
        verdict.effect = QStringLiteral("dingdong.wav");
    } else {
        verdict.result = QString("Lo conseguiste en %1 intentos.").arg(attemptNumber);
        verdict.resultTip = QString(" You got it in %1 guesses. ").arg(attemptNumber);
        verdict.effect = QStringLiteral("dingdong.wav");
    }
    return verdict;
}
