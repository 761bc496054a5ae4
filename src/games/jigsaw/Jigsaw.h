// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JigsawRules.h"
#include "core/Clock.h"
#include "games/solo/SoloFrame.h"

#include <QWidget>

class App;
class JigsawPicture;
class OnScreenKeyboard;
class QLabel;
class TypingBox;
struct SharedState;

// "Rompecabezas": ten puzzles for one player. Each draws a word of a topic
// unlike the last one and lays its picture under twelve green jigsaw pieces,
// two of them open; each wrong answer opens one more piece and keeps the
// letters typed right. A word found at the first attempt scores 10 points,
// at the tenth 1; after ten wrong answers it is given and scores nothing.
class Jigsaw : public QWidget, private GameHooks {
    Q_OBJECT
public:
    static constexpr Game Id = Game::Jigsaw;
    explicit Jigsaw(App& app);
    GameWindow& gameWindow() { return frame; }

    SoloFrame frame;  // the window, its play area, "Comenzar", "Parar", "Notas", "Opciones", "Menú"
    JigsawPicture* PictureBox = nullptr;      // the picture under its covers
    QLabel* Picture1 = nullptr;               // the topic panel
    QLabel* Label3 = nullptr;                 // "Tema: " and the topic
    TypingBox* TextBox = nullptr;             // the answer
    OnScreenKeyboard* AccentChars = nullptr;  // á é í ñ ó ú ü
    OnScreenKeyboard* Picture3 = nullptr;     // the letters
    QPushButton* Command3 = nullptr;          // "OK"
    QLabel* Label1 = nullptr;                 // "Score:"
    QLabel* MyScore = nullptr;

    Timer TimerShowPicture;  // every 20 ms: the blind slides down
    Timer Timer2;            // 0.8 s after a wrong answer: one more piece
    Timer TimerEndGame;      // 1.7 s after the whole picture showed: the message

    int PuzzleNumber = 0;
    int TotalScore = 0;
    QString AnswerText;
    int AttemptNumber = 1;
    int WordNumber = 0;
    bool PuzzleSolved = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartAction() override;
    void StopAction() override;
    bool previewKey(QKeyEvent& key) override;
    void afterOptions() override { SetLetterCaptions(); }

    void buildPicture();
    void buildAnswer();
    void buildKeyboards();
    void buildScore();

    void NewPicture();
    bool drawPuzzle();
    void showTopic();
    void showAnswerBox();
    void openTwoPieces();
    void TimerShowPictureTick();
    void awaitAnswer();
    void submit();
    void CheckAnswer();
    void Timer2Tick();
    void ShowWholePicture();
    void TimerEndGameTick();
    void SetLetterCaptions();
    void showKeyboards(bool shown);

    bool keyOnTextBox(QKeyEvent* key);
    void typeText(const QString& text);
    AnswerBox answerBox() const;
    void apply(const Typed& typed);

    SharedState& state();
    App& app_;
};
