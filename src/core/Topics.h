// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// One label of the topic chooser. Labels 0-77 are the built-in topics, 78
// "Otros" opens a user's own word file.
struct TopicLabel {
    const char16_t* caption;  // two-line captions hold a line break
    const char16_t* toolTip;
    int x, y, width;
};

inline constexpr int TopicCount = 78;
inline constexpr int OtherFilesLabel = 78;

extern const std::array<TopicLabel, TopicCount + 1> TopicLabels;

// The title under which the master word list keeps topic t (0-77): the
// label's caption, on one line.
QString TopicTitleOf(int t);
