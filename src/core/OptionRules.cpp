#include "OptionRules.h"

OptionsOffer optionsOfferFor(int game, bool twoPlayers)
{
    OptionsOffer offer;
    offer.levelsOpen = !twoPlayers && game <= 4;
    offer.speed = game == 1;
    offer.usedWords = game == 3 ? UsedWordsChoice::HideOrKeepUsed
                    : game == 4 ? UsedWordsChoice::ShowOrHideList
                                : UsedWordsChoice::None;
    offer.letterCase = game != 5;
    offer.keyboard = game == 4 || game == 7;
    offer.keyboardFollowsSetting = game == 4;
    offer.note = game == 4 || game == 7;
    return offer;
}

int levelShown(bool twoPlayers, int difficulty)
{
    if (twoPlayers)
        return 0;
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
        return halfRoundedToEven(snapInterval * 7) / 10;
    }
}
