// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Topics.h"

#include <QList>
#include <QString>
#include <bitset>
#include <optional>

class Random;

// Built-in topics that turned out unusable in this run (a set missing from
// the master list, a picture that cannot be read), so that a draw skips them.
using UnusableTopics = std::bitset<TopicCount>;

// A built-in topic 0-77 for the next question, word or puzzle: floor(r * 78),
// drawn again while it is the topic used last, so that two in a row never
// share a topic, or one known to be unusable. None when no other topic is
// left to draw.
std::optional<int> drawTopicUnlike(Random& random, int lastTopic, const UnusableTopics& unusable = {});

// One of `count` topics of the teacher's own, drawn the same way: floor(r *
// count), again while it is `last` or one of `unusable`. The only usable
// topic may come twice in a row. None when none is usable.
std::optional<int> drawOwnTopicUnlike(Random& random, int count, int last, const QList<int>& unusable = {});

// The topic title as a one-player game shows it: without its number, so
// "Adjetivos (1)" reads "Adjetivos", "La casa (utensilios 2)" reads "La casa
// (utensilios)" and the three number topics read "Números".
QString shortenTopicTitle(const QString& title);
