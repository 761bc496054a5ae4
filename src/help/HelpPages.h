// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The texts of the help window: fourteen pages of English instructions for
// the teacher, and the project's web address shown under the About page.

inline constexpr int HelpPageCount = 14;
inline constexpr int GeneralPage = 0;
inline constexpr int SoundEffectsPage = 8;
inline constexpr int CreatingFilesPage = 9;
inline constexpr int MakingTopicsPage = 12;
inline constexpr int AboutPage = 13;

// Shown as the link on the About page and opened in the browser when clicked.
inline constexpr char MakerWebAddress[] = "https://lorvanta.org/";

// The lines of a page, top to bottom; none for a number outside 0-13.
QStringList helpPageLines(int page);
