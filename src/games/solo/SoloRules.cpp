// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoloRules.h"

#include "core/Random.h"

#include <QStringList>

// The mask is copied so that the caller's set of unusable topics stays as it was; a last topic
// outside 0 to TopicCount-1, such as -1, adds nothing to it. If every bit is set, no draw could
// ever end, so none is returned. Otherwise the loop below always ends, because at least one bit is
// clear.
std::optional<int> drawTopicUnlike(Random& random, int lastTopic, const UnusableTopics& unusable)
{
    UnusableTopics skipped = unusable;
    if (lastTopic >= 0 && lastTopic < TopicCount)
        skipped.set(lastTopic);
    if (skipped.all())
        return std::nullopt;
    int t;
    do {
        t = random.below(TopicCount);
    } while (skipped.test(t));
    return t;
}

// The usable topics are counted first, so that an empty list or an all-unusable list returns none
// before the loop. The last topic is avoided only while another is usable. For example, with count
// 3, unusable {0, 2} and last 1, usable is 1 and avoidLast is false, so 1 comes again.
std::optional<int> drawOwnTopicUnlike(Random& random, int count, int last, const QList<int>& unusable)
{
    int usable = 0;
    for (int k = 0; k < count; ++k)
        usable += !unusable.contains(k);
    if (usable == 0)
        return std::nullopt;
    const bool avoidLast = usable > 1 || unusable.contains(last);
    int k;
    do {
        k = random.below(count);
    } while (unusable.contains(k) || (avoidLast && k == last));
    return k;
}

// "Adjetivos (1)" drops four characters, the number and the space before it. The max keeps a title
// of just "(1)" from giving a negative length. "(utensilios 2)" drops " 2)" and gets its bracket
// back.
QString shortenTopicTitle(const QString& title)
{
    static const QStringList PartNumbers{"(1)", "(2)", "(3)", "(4)", "(5)"};
    static const QStringList InnerNumbers{" 1)", " 2)"};
    const QString ending = title.right(3);
    if (PartNumbers.contains(ending))
        return title.left(std::max<qsizetype>(0, title.size() - 4));
    if (InnerNumbers.contains(ending))
        return title.chopped(3) + ')';
    if (title.startsWith(QStringLiteral("Números")))
        return QStringLiteral("Números");
    return title;
}
