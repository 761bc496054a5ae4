// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MillionaireRules.h"
#include "core/Clock.h"
#include "games/solo/SoloFrame.h"

#include <QWidget>
#include <array>

class App;
class ClickLabel;
class QLabel;
class QPushButton;
struct SharedState;

// "Millonario": fifteen questions up a money ladder. Each shows the picture of
// a word from a topic drawn at random and four words of that topic, spoken
// one by one; every right answer climbs one step, the first wrong one ends the
// quiz with the amount of the last step reached.
class Millionaire : public QWidget, private GameHooks {
    Q_OBJECT
public:
    static constexpr Game Id = Game::Millionaire;
    explicit Millionaire(App& app);
    GameWindow& gameWindow() { return frame; }

    // A click on answer box i; Enter and Space choose box 0.
    void ChooseAnswer(int i);

    SoloFrame frame;
    QLabel* PictureBox;                                     // the question's picture
    std::array<ClickLabel*, AnswerBoxCount> AnswerBox{};    // top-left, top-right, bottom-left, bottom-right
    QWidget* Picture1;                                      // the ladder
    std::array<QLabel*, LadderLevels> Money{};              // Money[14] at the top
    QPushButton* Command9;                                  // "Siguiente"

    Timer TimerDisplay;  // every 1.7 s: the next answer box, four times
    Timer TimerCheck;    // 1.2 s after a choice: the right answer shown
    Timer TimerCheck2;   // 1.5 s later: the next question or the end
    Timer TimerEnd;      // 2 s after the quiz ended: the result message

    int RightAnswers = 0;
    Question question;   // QuestionWords, BoxOrder and RightBox
    int ChosenBox = 0;
    int ShownBoxes = -1;  // the last box filled in while the answers appear

private:
    void StartAction() override;
    void StopAction() override;
    bool previewKey(QKeyEvent& key) override;

    void buildQuestion();
    void buildLadder();
    void NewQuestion();
    void ClearQuestion();
    void TimerDisplayTick();
    void TimerCheckTick();
    void TimerCheck2Tick();
    void MarkLadder();
    void EndQuiz();
    void TimerEndTick();
    void nextClicked();
    void colourBox(int k, const QColor& colour);
    void colourLevel(int level, bool reached);
    void playWord(int word);
    SharedState& state();

    App& app_;
};
