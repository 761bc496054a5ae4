// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JigsawRules.h"
#include "app/GameWindow.h"
#include "core/Clock.h"

#include <QWidget>

class App;
class JigsawPicture;
class OnScreenKeyboard;
class QLabel;
class QLineEdit;
class QPushButton;
struct SharedState;

// "Rompecabezas": ten puzzles for one player. Each draws a word of a topic
// unlike the last one and lays its picture under twelve green jigsaw pieces,
// two of them open; each wrong answer opens one more piece and keeps the
// letters typed right. A word found at the first attempt scores 10 points,
// at the tenth 1; after ten wrong answers it is given and scores nothing.
class Jigsaw : public QWidget, public GameWindow {
    Q_OBJECT
public:
    explicit Jigsaw(App& app);

    QWidget& window() override { return *this; }
    Timer& openingTimer() override { return Timer1; }

    QWidget* Background = nullptr;         // the play area
    JigsawPicture* PictureBox = nullptr;   // the picture under its covers
    QWidget* Picture1 = nullptr;           // the topic panel
    QLabel* Label3 = nullptr;              // "Tema: " and the topic
    QLineEdit* TextBox = nullptr;          // the answer
    OnScreenKeyboard* AccentChars = nullptr;  // á é í ñ ó ú ü
    OnScreenKeyboard* Picture3 = nullptr;     // the letters
    QPushButton* Command1 = nullptr;  // "Comenzar"
    QPushButton* Command2 = nullptr;  // "Parar"
    QPushButton* Command3 = nullptr;  // "OK"
    QPushButton* Command5 = nullptr;  // "Opciones"
    QPushButton* Command7 = nullptr;  // "Notas"
    QPushButton* Command8 = nullptr;  // "Menú"
    QLabel* Label1 = nullptr;         // "Score:"
    QLabel* MyScore = nullptr;

    Timer Timer1;            // 20 ms after the menu opened the window: Reset
    Timer TimerShowPicture;  // every 20 ms: the blind slides down
    Timer Timer2;            // 0.8 s after a wrong answer: one more piece
    Timer TimerEndGame;      // 1.7 s after the whole picture showed: the message

    int PuzzleNumber = 0;
    int TotalScore = 0;
    QString AnswerText;
    int AttemptNumber = 1;
    int WordNumber = 0;
    bool PuzzleSolved = false;
    int LastTopic = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildKeyboards();
    void Command1Click();
    void Command5Click();
    void Command7Click();
    void Command8Click();

    void Reset();
    void NewPicture();
    bool drawPuzzle();
    void showTopic();
    void openTwoPieces();
    void TimerShowPictureTick();
    void awaitAnswer();
    void submit();
    void CheckAnswer();
    void Timer2Tick();
    void ShowWholePicture();
    void TimerEndGameTick();
    void showVerdict(const PuzzleVerdict& verdict);
    void SetLetterCaptions();

    bool keyOnTextBox(QKeyEvent* key);
    void apply(const Typed& typed);
    AnswerBox answerBox() const;
    void showKeyboards(bool shown);

    SharedState& state();
    App& app_;
};
