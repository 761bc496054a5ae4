// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedState.h"

SharedState SharedState::startingIn(const QString& appFolder)
{
    SharedState state;
    // Adds the slash only when it is missing, so "/opt/x" and "/opt/x/" both give "/opt/x/", and
    // the Sounds and Pictures folders below get exactly one separator.
    state.AppFolder = appFolder.endsWith('/') ? appFolder : appFolder + '/';
    state.SoundsFolder = state.AppFolder + "Sounds/";
    state.PicturesFolder = state.AppFolder + "Pictures/";
    return state;
}

// Copies only the loaded set's words, media numbers, title and file. TopicIndex, CardOrder,
// MediaPath, the folders, players, points and options stay as this state has them.
void SharedState::takeWordSet(const SharedState& other)
{
    WordFilePath = other.WordFilePath;
    TopicStem = other.TopicStem;
    UserWordFolder = other.UserWordFolder;
    Words = other.Words;
    WordsUpper = other.WordsUpper;
    WordCount = other.WordCount;
    TopicTitle = other.TopicTitle;
    OwnFiles = other.OwnFiles;
    PictureIndex = other.PictureIndex;
    SoundIndex = other.SoundIndex;
}
