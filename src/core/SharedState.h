// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Games.h"

#include <QString>
#include <optional>
#include <array>

// The program-wide variables through which every window talks. One record,
// owned by the App; every window reads and writes the same values. Nothing of
// it is saved: each start begins from these defaults.
struct SharedState {
    // Folders and paths. Folders always end in "/".
    QString AppFolder;       // folder of the program file
    QString SoundsFolder;    // AppFolder + "Sounds/"
    QString PicturesFolder;  // AppFolder + "Pictures/"
    QString WordFilePath;    // the word-list file being read
    QString MediaPath;       // the picture or sound about to be used; the last word sound, for replay
    QString TopicStem;       // name of the set's media folders and prefix of its files
    QString UserWordFolder;  // folder of the user's own word file

    // The word set now loaded. Words[0] empty means that no set is loaded.
    std::array<QString, 12> Words;
    std::array<QString, 12> WordsUpper;
    int WordCount = 0;
    QString TopicTitle;
    int TopicIndex = -1;  // built-in topic last chosen in the topic chooser, -1 none
    bool OwnFiles = false;
    std::array<int, 9> PictureIndex{};  // user's set: file number of each word's picture
    std::array<int, 9> SoundIndex{};    // user's set: file number of each word's recording
    std::array<int, 18> CardOrder{};

    // Players and the flow between windows.
    std::optional<Game> CurrentGame;  // the game that is open; none at the menu
    bool TwoPlayers = true;
    QString PlayerAName;
    QString PlayerBName;
    int PlayerAKey = 0;  // capital letter code of player A's snap key, 0 none
    int PlayerBKey = 0;
    bool NamesConfirmed = false;
    bool KeysConfirmed = false;
    bool PlayersCancelled = false;
    bool TopicCancelled = false;
    int CurrentPlayer = 0;  // 1 player A, 2 player B or the computer
    // The last result, 1 A won, 2 B won, 3 draw, 0 none, which decides who
    // begins the next game of "Juego de memoria" or "Tres en raya" (whichever
    // game it came from). In "Tres en raya" it is also the sign, during a
    // game, that the last tile ended it: 0 from "Comenzar" until then.
    int NextStarter = 0;
    bool InputReady = false;
    int PointsA = 0;
    int PointsB = 0;
    int PointsInPlay = 0;
    // Two games' switch: in "¡Burro!" the side of the next picture (false
    // left, player A; true right, player B), back to the left after each
    // snap; in "Tres en raya" the phase of a move's flashing (true while the
    // outline and the word's highlight are off).
    bool FlashState = false;

    // Options and switches.
    int Difficulty = 2;  // 1 beginner, 2 intermediate, 3 expert
    int SnapInterval = 1500;
    bool HideUsedWords = true;
    bool CapitalLetters = false;
    bool ShowKeyboard = false;
    bool SoundEffectsOn = true;
    bool MusicOn = false;
    bool UseOwnTopics = false;  // the one-player games draw from the teacher's own topics

    // A fresh state for a program living in appFolder.
    static SharedState startingIn(const QString& appFolder);
    // Takes the loaded word set of `other`: its words, media and file.
    void takeWordSet(const SharedState& other);
};

// The player named for the computer, always player B.
inline const QString ComputerName = QStringLiteral("El ordenador");
