// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuessingRules.h"

#include "core/Random.h"
#include "core/WordText.h"

namespace {

// Only ASCII A-Z count here, so for a letter key an accented target such as Á does not make the
// inserted letter a capital.
bool isCapitalLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

// The accented capitals and the other Latin-1 capitals, À to Þ.
bool isAccentedCapital(QChar c)
{
    return c.unicode() >= 192 && c.unicode() <= 222;
}

// Each small letter used here sits 32 above its capital, in ASCII and in Latin-1 alike: 'a' (97)
// gives 'A' (65), 'ñ' (241) gives 'Ñ' (209).
QChar capitalOf(QChar c)
{
    return QChar(c.unicode() - 32);
}

bool acceptable(int g, const ComputerTurn& turn, std::span<const QString, PictureCount> words,
                const WordFlags& guessed)
{
    // A beginner (difficulty 1) may still draw a word already guessed.
    if (turn.difficulty > 1 && guessed[g])
        return false;
    // With 8 points scored only one picture is left, so the previous word is then allowed again.
    const bool morePicturesLeft = turn.pointsScored < PictureCount - 1;
    if (g == turn.previousWord && morePicturesLeft)
        return false;
    return words[g].startsWith(turn.answerStart);
}

}  // namespace

int nextCard(int currentCard, std::span<const int, PictureCount> cardOrder, const WordFlags& guessed)
{
    // From -1 the first step lands on place 0; from place 8 it wraps round to 0.
    do
        currentCard = (currentCard + 1) % PictureCount;
    while (guessed[cardOrder[currentCard]]);
    return currentCard;
}

QString prefilledArticle(const QString& word)
{
    for (const char* article : {"un ", "el ", "la ", "una ", "unos ", "unas "})
        if (word.startsWith(QLatin1String(article)))
            return QString::fromLatin1(article);
    return {};
}

int chooseComputerAnswer(const ComputerTurn& turn, std::span<const QString, PictureCount> words,
                         const WordFlags& guessed, const WordCounts& timesShown, Random& random)
{
    constexpr int Expert = 3;
    // Only when revealed more than once: at one earlier reveal the expert still draws at random.
    if (turn.difficulty == Expert && timesShown[turn.word] > 1)
        return turn.word;
    int g;
    do
        g = random.below(PictureCount);
    while (!acceptable(g, turn, words, guessed));
    return g;
}

std::optional<QChar> targetCharacter(const QString& word, int cursor)
{
    if (cursor < 0 || cursor >= word.size())
        return std::nullopt;
    return word.at(cursor);
}

QChar typedAnswerCharacter(QChar typed, std::optional<QChar> target)
{
    return target ? letterInCaseOf(typed, *target) : typed;
}

QChar onScreenAnswerCharacter(int code, std::optional<QChar> target)
{
    const QChar small(code);
    // Letter keys send codes a-z; accent keys send their Latin-1 codes, all above 127.
    const bool accent = code > 127;
    const bool capital = target && (isCapitalLetter(*target) || (accent && isAccentedCapital(*target)));
    return capital ? capitalOf(small) : small;
}

bool answerIsRight(const QString& answer, const QString& word, const QString& wordUpper)
{
    // Nothing is trimmed or case-folded, so an answer with mixed capitals is right only when it
    // matches the word exactly as written.
    return answer == word || answer == wordUpper;
}
