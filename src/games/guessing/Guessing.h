// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GuessingRules.h"
#include "core/Clock.h"
#include "games/frame/GameFrame.h"

#include <QWidget>

class App;
class ClickLabel;
class OnScreenKeyboard;
class QFrame;
class QKeyEvent;
class QLabel;
class TypingBox;
class QPushButton;
struct SharedState;

// "Juego de adivinanzas": the nine pictures of the topic come round in an
// order drawn at the start, each hidden behind a question mark, and the
// player to move types the word of the picture expected next. A right answer
// scores a point and the picture leaves the game; a wrong one leaves it in
// the cycle. Two people take turns, or one plays against the computer, which
// types its answer letter by letter.
class Guessing : public QWidget, private FrameGame {
    Q_OBJECT
public:
    static constexpr Game Id = Game::Guessing;
    explicit Guessing(App& app);
    GameWindow& gameWindow() { return frame; }

    GameFrame frame;
    QFrame* Picture1;              // the list of the nine words, when it is shown
    QLabel* WordList;
    QLabel* PictureBox;            // the viewer's frame: the board's picture
    QLabel* Image1;                // the question mark or the revealed picture
    ClickLabel* WordBox;           // the viewer's word; the white box behind the answer
    TypingBox* TextBox;            // where a person types the answer
    QLabel* AnswerBox;             // where the computer types its answer
    QLabel* PlayA;                 // the players' names
    QLabel* PlayB;
    QLabel* ScoreA;                // and their points
    QLabel* ScoreB;
    OnScreenKeyboard* AccentChars; // á é í ñ ó ú ü
    OnScreenKeyboard* Picture2;    // a to z
    QPushButton* Command12;        // "OK": the answer is given
    QPushButton* Command10;        // "Siguiente": the next turn

    Timer Timer4;  // the computer types: 1200 ms, then a letter every 300 ms, 1000 ms after the last
    Timer Timer5;  // 1800 ms after the picture was revealed: JudgeAnswer
    Timer Timer2;  // 1200 ms after the last picture was guessed: ShowResult

    int CurrentCard = -1;   // place in CardOrder of the picture to guess; -1 before the first turn
    WordFlags Guessed{};    // by word: guessed in this game
    WordCounts TimesShown{};// by word: revealed in this game without ending it
    int PreviousWord = -1;  // the picture of the turn before; -1 at the start of a game
    int ComputerGuess = -1; // the word the computer answers
    int RevealCount = 0;    // characters of the computer's answer shown so far
    QString CurrentName;    // the player to move; at the end, the winner

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartAction() override;
    void StopAction() override;
    void showBoard(bool shown) override;
    void afterPlayerSetUp() override { showPlayers(); }
    void openingPlayersKnown() override { showPlayers(); }
    void afterOptions() override { captionKeys(); }
    void openingDone() override { captionKeys(); }

    void buildBoard();
    void buildPlayers();
    void buildAnswer();
    void buildKeyboards();
    void showPlayers();
    void captionKeys();
    void fitAnswers();
    void showWordList();
    void NextTurn();
    void awaitPerson();
    void ChooseComputerAnswer();
    void TypeComputerAnswer();
    void answerGiven();
    void RevealPicture();
    void JudgeAnswer();
    void scorePoint();
    void ShowResult();
    bool keyTyped(const QKeyEvent& key);
    void typeText(const QString& text);
    void onScreenKeyClicked(int code);
    bool typingAllowed() const;
    std::optional<QChar> target() const;
    int hiddenWord() const;
    SharedState& state() const;

    App& app_;
};
