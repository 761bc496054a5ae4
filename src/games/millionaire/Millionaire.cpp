// SPDX-License-Identifier: GPL-3.0-or-later
#include "Millionaire.h"

#include "app/App.h"
#include "app/Look.h"
#include "games/frame/ClickLabel.h"
#include "games/frame/WordFont.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QColor Navy(0x00, 0x00, 0x80);
const QColor LightOrange(0xFF, 0xC0, 0x80);  // a chosen box, the level reached, the ladder's text
const QColor Green(0x00, 0xFF, 0x00);        // the right answer
const QColor White(0xFF, 0xFF, 0xFF);

constexpr QRect PictureFrame(344, 88, 252, 182);
constexpr QSize AnswerBoxSize(321, 42);
constexpr std::array<QPoint, AnswerBoxCount> AnswerBoxPlaces{{{100, 328}, {512, 328}, {100, 392}, {512, 392}}};
constexpr QRect LadderPanel(712, 32, 137, 241);
constexpr QSize LevelSize(121, 16);
constexpr QRect NextPlace(410, 472, 125, 41);  // where "Comenzar" stands, never shown with it

// The pauses, in ms: between one answer box and the next, from the choice to showing the right
// box, from then to the verdict, and from the final sound to the result message.
constexpr int DisplayMs = 1700;
constexpr int CheckMs = 1200;
constexpr int Check2Ms = 1500;
constexpr int EndMs = 2000;
// Where the result message goes: centred 464 px right of the play area's
// left edge, its top 332 px below the play area's top.
constexpr QPoint ResultPlace(464, 332);

}  // namespace

Millionaire::Millionaire(App& app)
    : frame(app, *this, gameInfo(Id), *this),
      TimerDisplay(app.clock(), DisplayMs, [this] { TimerDisplayTick(); }),
      TimerCheck(app.clock(), CheckMs, [this] { TimerCheckTick(); }),
      TimerCheck2(app.clock(), Check2Ms, [this] { TimerCheck2Tick(); }),
      TimerEnd(app.clock(), EndMs, [this] { TimerEndTick(); }),
      app_(app)
{
    frame.ownTimers({&TimerDisplay, &TimerCheck, &TimerCheck2, &TimerEnd});
    buildQuestion();
    buildLadder();
    Command9 = makeCommandButton(frame.Background, "Siguiente", " Next ", NextPlace);
    // "Siguiente" stays hidden until a right answer leaves the ladder unfinished.
    Command9->hide();
    connect(Command9, &QPushButton::clicked, this, [this] { nextClicked(); });
}

SharedState& Millionaire::state()
{
    return app_.state();
}

void Millionaire::buildQuestion()
{
    PictureBox = new QLabel(frame.Background);
    PictureBox->setGeometry(PictureFrame);
    PictureBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    PictureBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // the picture at its own size from the corner
    PictureBox->setFocusPolicy(Qt::ClickFocus);
    setBackgroundColour(PictureBox, QApplication::palette().color(QPalette::Base));

    for (int k = 0; k < AnswerBoxCount; ++k) {
        auto* box = new ClickLabel(frame.Background);
        box->setGeometry(QRect(AnswerBoxPlaces[k], AnswerBoxSize));
        box->setAlignment(Qt::AlignCenter);
        box->setFont(comicFont(22));
        setTextColour(box, QApplication::palette().color(QPalette::WindowText));
        box->onClick = [this, k] { ChooseAnswer(k); };
        // Space and Enter anywhere choose the top-left box, so no box takes
        // the focus; keys 1 to 4 choose them in reading order.
        box->setFocusPolicy(Qt::NoFocus);
        // The description is the number key that chooses the box.
        box->setAccessibleDescription(QString::number(k + 1));
        AnswerBox[k] = box;
        colourBox(k, White);
    }
}

void Millionaire::buildLadder()
{
    Picture1 = new QWidget(frame.Background);
    Picture1->setGeometry(LadderPanel);
    setBackgroundColour(Picture1, Navy);
    const QFont font = fontOf("MS Sans Serif", 9.75, true);
    for (int level = 0; level < LadderLevels; ++level) {
        // Level 0 lies at the bottom and the highest level at top 0, each level 16 px below the
        // one above it.
        const int top = (LadderLevels - 1 - level) * LevelSize.height();
        Money[level] = makeLabel(Picture1, ladderCaption(level), 0, top, LevelSize.width(), LevelSize.height(), font);
        colourLevel(level, false);
    }
}

void Millionaire::colourBox(int k, const QColor& colour)
{
    setBackgroundColour(AnswerBox[k], colour);
}

void Millionaire::colourLevel(int level, bool reached)
{
    // A level reached shows white on orange, the others orange on navy.
    setBackgroundColour(Money[level], reached ? LightOrange : Navy);
    setTextColour(Money[level], reached ? White : LightOrange);
}

void Millionaire::playWord(int word)
{
    app_.sound().PlayWord(word);
}

// --- Starting, stopping ----------------------------------------------------------

void Millionaire::StopAction()
{
    ClearQuestion();
    Command9->hide();
    for (int level = 0; level < LadderLevels; ++level)
        colourLevel(level, false);
}

void Millionaire::StartAction()
{
    // A quiz starts with no right answers.
    RightAnswers = 0;
    NewQuestion();
}

void Millionaire::nextClicked()
{
    Command9->hide();
    frame.Background->setFocus();
    NewQuestion();
}

bool Millionaire::previewKey(QKeyEvent& key)
{
    // Enter and Space choose the top-left box; a focused button still takes
    // the key afterwards.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space)
        ChooseAnswer(0);
    else if (key.key() >= Qt::Key_1 && key.key() <= Qt::Key_4
             && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Key_1 to Key_4 give boxes 0 to 3. Digits from the keypad are taken, but digits with any
        // other modifier are not.
        ChooseAnswer(key.key() - Qt::Key_1);
        return true;
    }
    return false;
}

// --- A question ----------------------------------------------------------------

void Millionaire::ClearQuestion()
{
    for (int k = 0; k < AnswerBoxCount; ++k) {
        colourBox(k, White);
        AnswerBox[k]->clear();
    }
    PictureBox->clear();
    PictureBox->setAccessibleName({});  // its word is the answer still to be chosen
}

void Millionaire::NewQuestion()
{
    ClearQuestion();
    // Without a topic the boxes stay empty and no timer starts.
    if (!frame.loadRandomTopic())
        return;
    question = drawQuestion(app_.random(), state().WordCount);
    // The picture is that of the question's first word, the one to be chosen.
    const QImage picture = app_.pictures().picture(wordPicturePath(state(), question.QuestionWords[0]));
    PictureBox->setPixmap(QPixmap::fromImage(picture));
    // The first tick raises this to 0, the first box.
    ShownBoxes = -1;
    TimerDisplay.start();
}

void Millionaire::TimerDisplayTick()
{
    const int k = ++ShownBoxes;
    const int word = question.wordInBox(k);
    const QString& text = state().Words[word];
    showFitted(*AnswerBox[k], text, comicFont(wordFontSize(text, false)));  // the sizes of the word viewer
    playWord(word);
    // Input opens only once the last box is filled, so no choice can be made while boxes are still
    // appearing.
    if (k == AnswerBoxCount - 1) {
        TimerDisplay.stop();
        state().InputReady = true;
    }
}

void Millionaire::ChooseAnswer(int i)
{
    SharedState& s = state();
    // Input is closed again at once, so one question takes only one choice.
    if (!s.InputReady)
        return;
    s.InputReady = false;
    colourBox(i, LightOrange);
    ChosenBox = i;
    TimerCheck.start();
}

void Millionaire::TimerCheckTick()
{
    TimerCheck.stop();
    playWord(question.QuestionWords[0]);
    // The right box turns green; a wrong choice stays orange beside it.
    colourBox(question.RightBox, Green);
    // Only now does a screen reader hear the picture's word.
    PictureBox->setAccessibleName(state().Words[question.QuestionWords[0]]);
    TimerCheck2.start();
    PictureBox->setFocus();
}

void Millionaire::TimerCheck2Tick()
{
    TimerCheck2.stop();
    // A wrong answer ends the quiz. So does a right one that completes the ladder; any other right
    // answer waits for "Siguiente".
    if (ChosenBox == question.RightBox) {
        ++RightAnswers;
        MarkLadder();
        if (RightAnswers < LadderLevels) {
            app_.PlayEffectIfOn("dingdong.wav");
            Command9->show();
            Command9->setFocus();
            return;
        }
    }
    EndQuiz();
}

void Millionaire::MarkLadder()
{
    // After n right answers, only level n - 1 is lit: for 3, level 1 goes dark and level 2 lights
    // up.
    const int n = RightAnswers;
    if (n > 1)
        colourLevel(n - 2, false);
    colourLevel(n - 1, true);
}

// --- The end ---------------------------------------------------------------------

void Millionaire::EndQuiz()
{
    // The result's sound plays at once; its message follows after TimerEnd's pause.
    app_.PlayEffectIfOn(quizResult(RightAnswers).sound);
    TimerEnd.start();
}

void Millionaire::TimerEndTick()
{
    TimerEnd.stop();
    const QuizResult result = quizResult(RightAnswers);
    frame.showResult({result.praise, result.praiseToolTip}, {result.result, result.resultToolTip}, ResultPlace);
    frame.reset();
}
