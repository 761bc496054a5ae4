// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Games.h"
#include "OptionsOffer.h"

#include <optional>

// What the options dialog offers in the game that is open, and the reaction
// time of the computer in "¡Burro!", which follows from the options.

// The offer to the game CurrentGame names. The computer plays only in the
// picture-word games, and only when there are not two players.
OptionsOffer optionsOfferFor(std::optional<Game> currentGame, bool twoPlayers);

// The level shown selected: 1-3, or 0 (none) with two players. A Difficulty
// other than 1 or 2 shows as 3.
int levelShown(bool twoPlayers, int difficulty);

// The Difficulty a choice gives: the selected level, 3 when none is selected.
int difficultyChosen(int selectedLevel);

// How long the computer waits in "¡Burro!" before it snaps a match, in whole
// ms: 9/10 of the interval for a beginner, 6/10 for intermediate and 7/20 for
// an expert, the expert's interval × 3.5 first rounded half to even. Always
// shorter than the interval, so the computer snaps before the next change.
int ReactionTime(int snapInterval, int difficulty);
