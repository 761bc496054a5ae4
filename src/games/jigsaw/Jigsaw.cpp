// SPDX-License-Identifier: GPL-3.0-or-later
#include "Jigsaw.h"

#include "JigsawPicture.h"
#include "app/App.h"
#include "app/Look.h"
#include "core/WordText.h"
#include "widgets/OnScreenKeyboard.h"
#include "widgets/TypingBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <map>

namespace {

constexpr QPoint VerdictPlace(480, 432);  // where the message after a picture sits on the play area
constexpr double VerdictResultPoints = 12;

// Up acts as Left and Down as Right. A key that is not listed here goes on to be typed as a
// character, if it is printable.
const std::map<int, EditKey> EditKeys = {
    {Qt::Key_Home, EditKey::Home},   {Qt::Key_End, EditKey::End},
    {Qt::Key_Left, EditKey::Left},   {Qt::Key_Up, EditKey::Left},
    {Qt::Key_Right, EditKey::Right}, {Qt::Key_Down, EditKey::Right},
    {Qt::Key_Backspace, EditKey::Backspace}, {Qt::Key_Delete, EditKey::Delete},
};

}  // namespace

Jigsaw::Jigsaw(App& app)
    : frame(app, *this, gameInfo(Id), *this),
      TimerShowPicture(app.clock(), 20, [this] { TimerShowPictureTick(); }),
      Timer2(app.clock(), 800, [this] { Timer2Tick(); }),
      TimerEndGame(app.clock(), 1700, [this] { TimerEndGameTick(); }),
      app_(app)
{
    // The frame is given every timer the game runs.
    frame.ownTimers({&TimerShowPicture, &TimerEndGame, &Timer2});
    buildPicture();
    buildAnswer();
    buildKeyboards();
    buildScore();
}

SharedState& Jigsaw::state()
{
    return app_.state();
}

// --- The controls ---------------------------------------------------------------

void Jigsaw::buildPicture()
{
    PictureBox = new JigsawPicture(frame.Background);
    PictureBox->move(342, 120);

    Picture1 = new QLabel(frame.Background);
    Picture1->setGeometry(312, 56, 305, 41);
    Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundColour(Picture1, Qt::white);
    Label3 = makeLabel(Picture1, {}, 0, 0, 298, 73, comicFont(18, true));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);
    Picture1->hide();
}

void Jigsaw::buildAnswer()
{
    TextBox = new TypingBox(frame.Background, [this](const QString& text) { typeText(text); });
    TextBox->setGeometry(212, 328, 517, 44);
    TextBox->setAccessibleName("Respuesta");
    TextBox->setFrame(false);
    TextBox->setAlignment(Qt::AlignCenter);
    // Between answers the box is disabled, yet the class must read the word
    // it shows at the end of a puzzle.
    QPalette colours = TextBox->palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    TextBox->setPalette(colours);
    TextBox->setEnabled(false);
    // The filter makes each key press on the box pass through keyOnTextBox before the box sees it.
    TextBox->installEventFilter(this);

    Command3 = makeCommandButton(frame.Background, "OK", {}, QRect(410, 520, 125, 41));
    connect(Command3, &QPushButton::clicked, this, &Jigsaw::submit);
    // "OK" shows only while an answer is awaited; awaitAnswer shows it and submit hides it.
    Command3->hide();
}

void Jigsaw::buildKeyboards()
{
    AccentChars = new OnScreenKeyboard(accentRow(), gameInfo(Id).colour, frame.Background);
    AccentChars->setGeometry(333, 405, 289, 35);
    Picture3 = new OnScreenKeyboard(letterRows('A'), gameInfo(Id).colour, frame.Background);
    Picture3->setGeometry(216, 440, 515, 80);
    connect(Picture3, &OnScreenKeyboard::keyClicked, this, [this](int code) {
        // A click made while no answer is awaited changes nothing, but the caret's box takes the
        // focus back either way.
        if (state().InputReady)
            apply(pressLetterButton(answerBox(), AnswerText, code));
        TextBox->setFocus();
    });
    connect(AccentChars, &OnScreenKeyboard::keyClicked, this, [this](int code) {
        if (state().InputReady)
            apply(pressAccentButton(answerBox(), AnswerText, code));
        TextBox->setFocus();
    });
    // Both keyboards stay hidden until the blind has slid off the first picture.
    showKeyboards(false);
}

void Jigsaw::buildScore()
{
    Label1 = makeLabel(frame.Background, "Score:", 688, 156, 61, 25, comicFont(14.25), Qt::white);
    MyScore = makeLabel(frame.Background, {}, 768, 152, 49, 33, fontOf("MS Sans Serif", 18));
    MyScore->setFrameStyle(QFrame::Box | QFrame::Plain);
    MyScore->setAlignment(Qt::AlignCenter);
    // The score box carries its label's text, so it is announced as "Score:".
    MyScore->setAccessibleDescription(Label1->text());
    setBackgroundColour(MyScore, Qt::white);
    Label1->hide();
    MyScore->hide();
}

// --- Stopped and started --------------------------------------------------------

void Jigsaw::StopAction()
{
    Command3->hide();
    MyScore->clear();
    MyScore->hide();
    Label1->hide();
    Picture1->hide();
    PictureBox->clear();
    Label3->clear();
    // The blind goes back over the whole area, so the next picture starts hidden.
    PictureBox->raiseBlind();
    coverAll();
    TextBox->clear();
    TextBox->setEnabled(false);
    showKeyboards(false);
    // The keyboards' captions follow the capital-letters option again.
    SetLetterCaptions();
}

void Jigsaw::StartAction()
{
    TotalScore = 0;
    MyScore->setText("0");
    MyScore->show();
    Label1->show();
    // The count starts at 0 because NewPicture raises it before each puzzle, so the first puzzle
    // is number 1.
    PuzzleNumber = 0;
    NewPicture();
}

void Jigsaw::SetLetterCaptions()
{
    Picture3->setCapitals(state().CapitalLetters);
    AccentChars->setCapitals(state().CapitalLetters);
}

void Jigsaw::showKeyboards(bool shown)
{
    AccentChars->setVisible(shown);
    // The accent row shows whenever the keyboards do; the letter rows show only when the
    // ShowKeyboard option is also on.
    Picture3->setVisible(shown && state().ShowKeyboard);
}

// --- A puzzle -------------------------------------------------------------------

void Jigsaw::NewPicture()
{
    ++PuzzleNumber;
    // The covers go back on before a word is drawn, so a new picture never shows uncovered.
    coverAll();
    PictureBox->raiseBlind();
    PictureBox->setAccessibleName({});  // its word is the answer still to be found
    // When no topic loads, nothing more is set up; the frame has already gone back to the menu.
    if (!drawPuzzle())
        return;
    showTopic();
    showAnswerBox();
    openTwoPieces();
    // Typing is allowed only once the blind is out of the way, in TimerShowPictureTick.
    TimerShowPicture.start();
    AttemptNumber = 1;
}

// A topic unlike the last one and a word of it, its picture under the
// covers. False when no topic could be loaded: the game has gone back to the
// menu.
bool Jigsaw::drawPuzzle()
{
    if (!frame.loadRandomTopic())
        return false;
    const SharedState& s = state();
    WordNumber = app_.random().below(s.WordCount);
    // The answer takes the capital form when that option is on, so the exact comparison in
    // CheckAnswer matches the case shown on the keys.
    AnswerText = displayedWord(s.CapitalLetters ? s.WordsUpper[WordNumber] : s.Words[WordNumber]);
    PictureBox->setPicture(app_.pictures().picture(wordPicturePath(s, WordNumber)));
    return true;
}

void Jigsaw::showTopic()
{
    SharedState& s = state();
    // The shortened title is written back into the shared state as well as shown.
    s.TopicTitle = shortenTopicTitle(s.TopicTitle);
    const QString caption = "Tema: " + s.TopicTitle;
    Label3->setText(caption);
    // A caption under 24 characters, such as "Tema: Animales" (14), gets a one-line panel 41 high
    // at y 56. A longer one gets a panel 77 high at y 32, which grows upward.
    const bool oneLine = caption.size() < 24;
    Picture1->setGeometry(312, oneLine ? 56 : 32, 305, oneLine ? 41 : 77);
    Picture1->show();
}

// "?" for each letter, the article written out, the caret after it; a long
// answer in smaller letters, so that it shows whole.
void Jigsaw::showAnswerBox()
{
    constexpr int Padding = 8;  // the box's own margins
    const QFont font = fontOf("Courier New", answerFontSize(AnswerText), true);
    // The font is shrunk until the whole answer fits inside the box's width less its margins.
    TextBox->setFont(fontFitting(AnswerText, font, TextBox->width() - Padding));
    const AnswerBox opening = openingAnswerBox(AnswerText);
    TextBox->setText(opening.text);
    TextBox->setCursorPosition(opening.caret);
}

void Jigsaw::openTwoPieces()
{
    // Two distinct pieces are opened before the first attempt.
    const auto [first, second] = openingPieces(app_.random());
    openPiece(first);
    openPiece(second);
}

void Jigsaw::coverAll()
{
    // Covered mirrors the picture's covers and is what pieceToOpen chooses from.
    Covered.fill(true);
    PictureBox->coverAll();
}

void Jigsaw::openPiece(int i)
{
    Covered[i] = false;
    PictureBox->openPiece(i);
}

void Jigsaw::TimerShowPictureTick()
{
    PictureBox->lowerBlindStep();
    // At 2 px every 20 ms, the blind passes 200 px after 101 ticks, about two seconds.
    if (!PictureBox->blindLowered())
        return;
    TimerShowPicture.stop();
    TextBox->setEnabled(true);
    showKeyboards(true);
    awaitAnswer();
}

// The box takes keys again, and "OK" is there to send the answer.
void Jigsaw::awaitAnswer()
{
    TextBox->setFocus();
    state().InputReady = true;
    Command3->show();
}

void Jigsaw::submit()
{
    // The box is disabled and input closed before checking, so no key or on-screen button changes
    // the answer while it is judged.
    TextBox->setEnabled(false);
    state().InputReady = false;
    CheckAnswer();
    Command3->hide();
}

void Jigsaw::CheckAnswer()
{
    const QString typed = TextBox->text();
    // The comparison is exact, so case and accents must match the answer.
    if (typed == AnswerText) {
        PuzzleSolved = true;
        ShowWholePicture();
        return;
    }
    // Each wrong answer counts one more attempt. Once the count passes AttemptCount, the word is
    // written into the box and the puzzle ends unsolved.
    if (++AttemptNumber > AttemptCount) {
        PuzzleSolved = false;
        TextBox->setText(AnswerText);
        ShowWholePicture();
        return;
    }
    // The box keeps only what keptLetters takes from the wrong attempt and the answer.
    TextBox->setText(keptLetters(typed, AnswerText));
    app_.PlayEffectIfOn("error.wav");
    // After 0.8 s, Timer2Tick opens one more piece and asks again.
    Timer2.start();
}

void Jigsaw::Timer2Tick()
{
    Timer2.stop();
    openPiece(pieceToOpen(app_.random(), Covered));
    TextBox->setEnabled(true);
    // The caret goes to the first place still unknown in what was kept.
    TextBox->setCursorPosition(firstUnknown(TextBox->text()));
    awaitAnswer();
}

void Jigsaw::ShowWholePicture()
{
    // Covered is cleared together with the picture's covers, so the two never disagree.
    Covered.fill(false);
    PictureBox->showWholePicture();
    // The picture is named with the word in its stored form, not the capitalised one.
    PictureBox->setAccessibleName(state().Words[WordNumber]);
    showKeyboards(false);
    app_.sound().PlayWord(WordNumber);
    TimerEndGame.start();
}

// Scores the picture and says so; then the next picture, or after the tenth
// the window stops.
void Jigsaw::TimerEndGameTick()
{
    TimerEndGame.stop();
    // The score uses AttemptNumber as it stood when the puzzle ended.
    TotalScore += puzzlePoints(PuzzleSolved, AttemptNumber);
    MyScore->setText(QString::number(TotalScore));
    const PuzzleVerdict verdict = puzzleVerdict(PuzzleSolved, AttemptNumber, PuzzleNumber, TotalScore);
    app_.PlayEffectIfOn(verdict.effect);
    frame.showStopButton(false);
    frame.showResult({verdict.praise, verdict.praiseTip},
                     {verdict.result, verdict.resultTip, Qt::black, VerdictResultPoints}, VerdictPlace);
    frame.showStopButton(true);
    // After the puzzle numbered PuzzleCount, the frame is reset instead of drawing another.
    if (PuzzleNumber >= PuzzleCount) {
        frame.reset();
        return;
    }
    frame.Background->setFocus();
    NewPicture();
}

// --- Typing ---------------------------------------------------------------------

bool Jigsaw::previewKey(QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // Enter is claimed only while an answer is awaited; any other key, or Enter at another time,
    // goes on as usual.
    if (!enter || !state().InputReady)
        return false;
    // Focus leaves the box first, because submit disables it.
    frame.Background->setFocus();
    submit();
    return true;
}

bool Jigsaw::eventFilter(QObject* watched, QEvent* event)
{
    // Only the answer box is filtered; events for any other object pass on untouched.
    if (watched != TextBox)
        return false;
    if (event->type() == QEvent::KeyPress)
        return keyOnTextBox(static_cast<QKeyEvent*>(event));
    return false;
}

// Every key on the answer box goes through the typing rules; none reaches
// the box itself but the paste, which it hands back to typeText, and Tab,
// which moves on to "OK" and "Parar".
bool Jigsaw::keyOnTextBox(QKeyEvent* key)
{
    // Returning false lets the box handle the paste itself, which reaches typeText, and lets Tab
    // move the focus.
    if (key->matches(QKeySequence::Paste) || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
        return false;
    // While no answer is awaited, every other key is swallowed.
    if (!state().InputReady)
        return true;
    const auto edit = EditKeys.find(key->key());
    if (edit != EditKeys.end())
        apply(pressEditKey(answerBox(), AnswerText, edit->second));
    else if (!key->text().isEmpty() && key->text()[0].isPrint())
        apply(typeCharacter(answerBox(), AnswerText, key->text()[0]));
    return true;
}

// Text pasted or composed with a dead key, typed a character at a time.
void Jigsaw::typeText(const QString& text)
{
    // Characters that are not printable in pasted text, such as a line break, are skipped.
    if (state().InputReady)
        for (QChar c : text)
            if (c.isPrint())
                apply(typeCharacter(answerBox(), AnswerText, c));
}

AnswerBox Jigsaw::answerBox() const
{
    return {TextBox->text(), TextBox->cursorPosition()};
}

void Jigsaw::apply(const Typed& typed)
{
    // A refused key beeps, yet the box is still set to the text and caret the rules returned.
    if (typed.beep)
        app_.sound().beep();
    TextBox->setText(typed.box.text);
    TextBox->setCursorPosition(typed.box.caret);
}
