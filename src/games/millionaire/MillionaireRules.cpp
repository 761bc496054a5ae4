// SPDX-License-Identifier: GPL-3.0-or-later
#include "MillionaireRules.h"

#include "core/Random.h"
#include "games/frame/DrawOrder.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The ladder, from no right answer to fifteen.
const std::array<const char16_t*, LadderLevels + 1> Winnings{
    u"0",      u"100",    u"200",     u"300",     u"500",     u"1 000",   u"2 000",   u"4 000",
    u"8 000",  u"16 000", u"32 000",  u"64 000",  u"125 000", u"250 000", u"500 000", u"1 millón",
};

}  // namespace

std::optional<QString> FindWinnings(int rightAnswers)
{
    // The check keeps the index within Winnings, whose sixteen entries run from no right answer
    // (0) to fifteen.
    if (rightAnswers < 0 || rightAnswers > LadderLevels)
        return std::nullopt;
    return QString::fromUtf16(Winnings[rightAnswers]);
}

QString ladderCaption(int level)
{
    // Level must be 0-14, so reached is 1-15. For example, level 9 gives reached 10, which gets no
    // padding, and Winnings[10] makes "10      €32 000".
    const int reached = level + 1;
    const QString number = QString::number(reached);
    return (reached < 10 ? "  " : "") + number + QStringLiteral("      €") + *FindWinnings(reached);
}

Question drawQuestion(Random& random, int wordCount)
{
    Question question;
    auto& words = question.QuestionWords;
    // Each word is drawn again until it differs from the ones before it, so wordCount must be at
    // least four or this loop never ends.
    for (int k = 0; k < AnswerBoxCount; ++k) {
        do {
            words[k] = random.below(wordCount);
        } while (std::find(words.begin(), words.begin() + k, words[k]) != words.begin() + k);
    }
    const std::vector<int> order = drawOrder(random, AnswerBoxCount);
    std::copy(order.begin(), order.end(), question.BoxOrder.begin());
    // The right word is QuestionWords[0], so RightBox is the place where order holds 0. For
    // example, order {2, 0, 3, 1} gives RightBox 1.
    question.RightBox = static_cast<int>(std::find(order.begin(), order.end(), 0) - order.begin());
    return question;
}

QuizResult quizResult(int rightAnswers)
{
    QuizResult end;
    end.sound = rightAnswers == LadderLevels ? "success.wav" : "uhu.wav";
    // The praise bands are: fifteen answers, 11-14, 8-10, and below eight, where praise stays
    // empty.
    if (rightAnswers == LadderLevels) {
        end.praise = u"¡ Bravo !"_s;
        end.praiseToolTip = " Well done! ";
    } else if (rightAnswers >= 11) {
        end.praise = u"¡ Muy bien !"_s;
        end.praiseToolTip = " Very good! ";
    } else if (rightAnswers >= 8) {
        end.praise = u"¡ No está malo !"_s;
        end.praiseToolTip = " Not bad! ";
    }

    if (rightAnswers == 0) {
        end.result = u"¡ No has ganado nada !"_s;
        end.resultToolTip = " You didn't win anything. ";
        return end;
    }
    // No right answers returned early above, so this branch runs only for one or more.
    const QString winnings = FindWinnings(rightAnswers).value_or(QString());
    // The top prize reads "Has ganado 1 millón d'euros", with no full stop.
    end.result = "Has ganado " + winnings + (rightAnswers == LadderLevels ? " d'euros" : " euros.");
    end.resultToolTip = " You have won " + winnings + " euros. ";
    return end;
}
