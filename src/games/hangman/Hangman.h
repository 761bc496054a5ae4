// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Gallows.h"
#include "HangmanRules.h"
#include "core/Clock.h"
#include "games/solo/SoloFrame.h"

#include <QWidget>

class App;
class OnScreenKeyboard;
class QLabel;
class QPushButton;
struct SharedState;

// "Juego del ahorcado": hangman for one player. Each game draws a word from a
// topic unlike the last one's, shows its topic and one hyphen for each
// letter, and speaks every letter chosen. A right letter shows wherever it
// occurs; a wrong one adds a part to the figure under the gallows, and the
// eighth completes it: the figure swings and the game is lost. At the end
// the whole word, its picture and its recording are given, then the result.
class Hangman : public QWidget, private GameHooks {
    Q_OBJECT
public:
    static constexpr Game Id = Game::Hangman;

    explicit Hangman(App& app);

    GameWindow& gameWindow() { return frame; }

    // A click on Letter(c) (c = 65..90), or its key: the letter is spoken,
    // and checked when the game waits for a letter. A letter chosen while
    // another is being checked waits its turn, its button held down; it is
    // spoken and checked once the letters before it have been.
    void LetterClick(int c);
    QPushButton* Letter(int c) const;

    SoloFrame frame;             // the play area, the five buttons and the way back
    Gallows* HangmanFrame;       // the gallows and the figure
    QLabel* PictureBox;          // the topic, then the word's picture
    QLabel* Label1;              // the word line
    QLabel* Label2;              // "Tema: "
    QLabel* Label3;              // the topic's title
    OnScreenKeyboard* Picture1;  // the 26 letter buttons

    Timer TimerVoice;    // 0.2 s after a letter: it is spoken
    Timer TimerCheck;    // 0.9 s after an accepted letter: CheckLetter
    Timer TimerSwing;    // every 0.2 s once the figure is complete: one step of the swing
    Timer TimerEndGame;  // 1.2 s after the game was decided: the answer
    Timer TimerFinal;    // 1.8 s after the answer: the result

    HangmanWord Word;      // SecretWord, RevealedWord, WrongGuesses
    int SwingStep = 0;     // next step of the swing, 0-7
    int WordNumber = 0;    // the drawn word's number in its set
    QString ShownText;     // what the word line shows
    int ChosenLetter = 0;  // capital letter code last clicked or typed
    QList<int> WaitingLetters;  // chosen during a check, in the order they came

private:
    // The game's part of the shared window.
    void StartAction() override;
    void StopAction() override;
    bool previewKey(QKeyEvent& key) override;
    void afterOptions() override { SetLetterCaptions(); }

    void buildControls();
    void NewWord();
    void ShowPattern();
    void CheckLetter();
    void DrawNextPart();
    void SwingOnce();
    void ShowAnswer();
    void AnnounceResult();
    void SetLetterCaptions();
    void enableLetters();
    void takeWaitingLetter();
    void dropWaitingLetters();
    SharedState& state();

    App& app_;
};
