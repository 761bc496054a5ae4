// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionRules.h"

OptionsOffer optionsOfferFor(std::optional<Game> currentGame, bool twoPlayers)
{
    if (!currentGame)
        return {};
    OptionsOffer offer = gameInfo(*currentGame).options;
    // The level choice stays closed with two players, even in a game whose row opens it.
    offer.levelsOpen = offer.levelsOpen && !twoPlayers;
    return offer;
}

int levelShown(bool twoPlayers, int difficulty)
{
    if (twoPlayers)
        return 0;
    // Any other stored Difficulty, 0 or 7 say, selects the third level.
    return difficulty == 1 || difficulty == 2 ? difficulty : 3;
}

int difficultyChosen(int selectedLevel)
{
    return selectedLevel == 1 || selectedLevel == 2 ? selectedLevel : 3;
}

namespace {

// n / 2 to the nearest whole number, a half going to the even neighbour.
int halfRoundedToEven(int n)
{
    const int half = n / 2;
    const bool exactlyHalfway = n % 2 != 0;
    return exactlyHalfway && half % 2 != 0 ? half + 1 : half;
}

}  // namespace

int ReactionTime(int snapInterval, int difficulty)
{
    switch (difficulty) {
    case 1:
        return snapInterval * 9 / 10;
    case 2:
        return snapInterval * 6 / 10;
    default:
        // For an interval of 1001: 7007 halves to 3503.5, which goes to the even 3504, and 3504 /
        // 10 gives 350 ms.
        return halfRoundedToEven(snapInterval * 7) / 10;
    }
}
