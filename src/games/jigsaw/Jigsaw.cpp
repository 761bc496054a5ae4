// SPDX-License-Identifier: GPL-3.0-or-later
#include "Jigsaw.h"

#include "JigsawPicture.h"
#include "app/App.h"
#include "app/Look.h"
#include "core/Topics.h"
#include "core/WordText.h"
#include "dialogs/Options.h"
#include "dialogs/WinGame.h"
#include "menu/Menu.h"
#include "widgets/OnScreenKeyboard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int GameNumber = 7;
const QColor PlayAreaColour(0x00, 0x40, 0x00);
const QColor CommandColour(0x00, 0xC0, 0xC0);
constexpr QPoint VerdictPlace(480, 432);  // where the message after a picture sits, on the play area

const std::map<int, EditKey> EditKeys = {
    {Qt::Key_Home, EditKey::Home},   {Qt::Key_End, EditKey::End},
    {Qt::Key_Left, EditKey::Left},   {Qt::Key_Up, EditKey::Left},
    {Qt::Key_Right, EditKey::Right}, {Qt::Key_Down, EditKey::Right},
    {Qt::Key_Backspace, EditKey::Backspace}, {Qt::Key_Delete, EditKey::Delete},
};

bool isEnter(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

Jigsaw::Jigsaw(App& app)
    : Timer1(app.clock(), 20, [this] { Reset(); }),
      TimerShowPicture(app.clock(), 20, [this] { TimerShowPictureTick(); }),
      Timer2(app.clock(), 800, [this] { Timer2Tick(); }),
      TimerEndGame(app.clock(), 1700, [this] { TimerEndGameTick(); }),
      app_(app)
{
    setWindowTitle("Rompecabezas");
    setBackgroundColour(this, PlayAreaColour);
    Background = new QWidget(this);
    Background->resize(929, 687);
    Background->setFocusPolicy(Qt::StrongFocus);
    setBackgroundColour(Background, PlayAreaColour);
    buildControls();
    buildKeyboards();
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);  // the window sees every key first
    placeInMiddle(*this, 934, 704);
}

SharedState& Jigsaw::state()
{
    return app_.state();
}

void Jigsaw::buildControls()
{
    PictureBox = new JigsawPicture(Background);
    PictureBox->move(342, 120);

    Picture1 = new QLabel(Background);
    Picture1->setGeometry(312, 56, 305, 41);
    static_cast<QLabel*>(Picture1)->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundColour(Picture1, Qt::white);
    Label3 = makeLabel(Picture1, {}, 0, 0, 298, 73, comicFont(18, true));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);

    TextBox = new QLineEdit(Background);
    TextBox->setGeometry(212, 328, 517, 44);
    TextBox->setFrame(false);
    TextBox->setAlignment(Qt::AlignCenter);
    TextBox->setContextMenuPolicy(Qt::NoContextMenu);  // no pasting round the rules
    TextBox->setAcceptDrops(false);

    const QFont commandFont = comicFont(14.25);
    Command3 = makeFlatButton(Background, "OK", CommandColour, 410, 520, 125, 41, commandFont);
    Command1 = makeFlatButton(Background, "Comenzar", CommandColour, 410, 472, 125, 41, commandFont);
    Command1->setToolTip(" Start ");
    Command2 = makeFlatButton(Background, "Parar", CommandColour, 410, 576, 125, 41, commandFont);
    Command2->setToolTip(" Stop ");
    Command7 = makeFlatButton(Background, "Notas", CommandColour, 168, 536, 185, 41, commandFont);
    Command7->setToolTip(" Notes ");
    Command5 = makeFlatButton(Background, "Opciones", CommandColour, 380, 536, 185, 41, commandFont);
    Command5->setToolTip(" Options ");
    Command8 = makeFlatButton(Background, "Menú", CommandColour, 592, 536, 185, 41, commandFont);
    connect(Command1, &QPushButton::clicked, this, &Jigsaw::Command1Click);
    connect(Command2, &QPushButton::clicked, this, &Jigsaw::Reset);
    connect(Command3, &QPushButton::clicked, this, &Jigsaw::submit);
    connect(Command5, &QPushButton::clicked, this, &Jigsaw::Command5Click);
    connect(Command7, &QPushButton::clicked, this, &Jigsaw::Command7Click);
    connect(Command8, &QPushButton::clicked, this, &Jigsaw::Command8Click);

    Label1 = makeLabel(Background, "Score:", 688, 156, 61, 25, comicFont(14.25), Qt::white);
    MyScore = makeLabel(Background, {}, 768, 152, 49, 33, fontOf("MS Sans Serif", 18));
    MyScore->setFrameStyle(QFrame::Box | QFrame::Plain);
    MyScore->setAlignment(Qt::AlignCenter);
    setBackgroundColour(MyScore, Qt::white);
    for (QWidget* hidden : {static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command2), Picture1,
                            static_cast<QWidget*>(Label1), static_cast<QWidget*>(MyScore)})
        hidden->hide();
    TextBox->setEnabled(false);
}

void Jigsaw::buildKeyboards()
{
    AccentChars = new OnScreenKeyboard(accentRow(), PlayAreaColour, Background);
    AccentChars->setGeometry(333, 405, 289, 35);
    Picture3 = new OnScreenKeyboard(letterRows('A'), PlayAreaColour, Background);
    Picture3->setGeometry(216, 440, 515, 80);
    connect(Picture3, &OnScreenKeyboard::keyClicked, this, [this](int code) {
        if (TextBox->isVisible() && TextBox->isEnabled())
            apply(pressLetterButton(answerBox(), AnswerText, code));
        TextBox->setFocus();
    });
    connect(AccentChars, &OnScreenKeyboard::keyClicked, this, [this](int code) {
        if (state().InputReady)
            apply(pressAccentButton(answerBox(), AnswerText, code));
        TextBox->setFocus();
    });
    showKeyboards(false);
}

// --- The window ---------------------------------------------------------------

void Jigsaw::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    centrePanel(*this, *Background);
}

void Jigsaw::closeEvent(QCloseEvent* event)
{
    event->ignore();
    app_.endProgram();
}

void Jigsaw::Command1Click()
{
    for (QPushButton* button : {Command1, Command5, Command7, Command8})
        button->hide();
    Command2->show();
    TotalScore = 0;
    MyScore->setText("0");
    MyScore->show();
    Label1->show();
    PuzzleNumber = 0;
    Background->setFocus();
    NewPicture();
}

void Jigsaw::Command5Click()
{
    app_.openDialog(app_.options().Timer1, app_.options());
    SetLetterCaptions();
}

void Jigsaw::Command7Click()
{
    app_.openHelp();
    Command1->setFocus();
}

void Jigsaw::Command8Click()
{
    Command3->hide();
    state().Words[0].clear();
    state().TopicIndex = -1;
    app_.ReturnToMenu(*this);
}

// --- A puzzle -----------------------------------------------------------------

void Jigsaw::Reset()
{
    for (Timer* timer : {&Timer1, &TimerShowPicture, &TimerEndGame, &Timer2})
        timer->stop();
    Command3->hide();
    state().InputReady = false;
    MyScore->clear();
    MyScore->hide();
    Label1->hide();
    Picture1->hide();
    PictureBox->clear();
    Label3->clear();
    PictureBox->raiseBlind();
    PictureBox->coverAll();
    TextBox->clear();
    TextBox->setEnabled(false);
    showKeyboards(false);
    for (QPushButton* button : {Command1, Command5, Command7, Command8})
        button->show();
    Command2->hide();
    SetLetterCaptions();
    Command1->setFocus();
}

void Jigsaw::NewPicture()
{
    SharedState& s = state();
    s.OwnFiles = false;
    ++PuzzleNumber;
    PictureBox->coverAll();
    PictureBox->raiseBlind();
    if (!drawPuzzle())
        return;
    QFont answerFont = fontOf("Courier New", answerFontSize(AnswerText), true);
    TextBox->setFont(answerFont);
    showTopic();
    AnswerText = displayedWord(AnswerText);
    const AnswerBox opening = openingAnswerBox(AnswerText);
    TextBox->setText(opening.text);
    TextBox->setCursorPosition(opening.caret);
    openTwoPieces();
    TimerShowPicture.start();
    AttemptNumber = 1;
}

// Draws a topic unlike the last one, loads it and draws a word whose picture
// can be shown. False when nothing could be loaded: the game is over.
bool Jigsaw::drawPuzzle()
{
    SharedState& s = state();
    int t;
    do
        t = app_.random().below(TopicCount);
    while (t == LastTopic);
    s.TopicTitle = TopicTitleOf(t);
    LastTopic = t;
    app_.wordSets().LoadBuiltInSet();
    WordNumber = app_.random().below(s.WordCount);
    AnswerText = s.CapitalLetters ? s.WordsUpper[WordNumber] : s.Words[WordNumber];
    PictureBox->setPixmap(QPixmap::fromImage(app_.pictures().picture(wordPicturePath(s, WordNumber))));
    return true;
}

void Jigsaw::showTopic()
{
    Label3->setText("Tema: " + state().TopicTitle);
    const bool oneLine = Label3->text().size() < 24;
    Picture1->setGeometry(312, oneLine ? 56 : 32, 305, oneLine ? 41 : 77);
    Picture1->show();
}

void Jigsaw::openTwoPieces()
{
    const auto [first, second] = openingPieces(app_.random());
    PictureBox->openPiece(first);
    PictureBox->openPiece(second);
}

void Jigsaw::TimerShowPictureTick()
{
    PictureBox->lowerBlindStep();
    if (!PictureBox->blindLowered())
        return;
    TimerShowPicture.stop();
    awaitAnswer();
}

// The answer box, its buttons and "OK" open for the next answer.
void Jigsaw::awaitAnswer()
{
    TextBox->setEnabled(true);
    showKeyboards(true);
    TextBox->setFocus();
    state().InputReady = true;
    Command3->show();
}

void Jigsaw::submit()
{
    TextBox->setEnabled(false);
    state().InputReady = false;
    CheckAnswer();
    Command3->hide();
}

void Jigsaw::CheckAnswer()
{
    const QString typed = TextBox->text();
    if (typed == AnswerText) {
        PuzzleSolved = true;
        ShowWholePicture();
        return;
    }
    ++AttemptNumber;
    if (AttemptNumber > AttemptCount) {
        PuzzleSolved = false;
        TextBox->setText(AnswerText);
        ShowWholePicture();
        return;
    }
    TextBox->setText(keptLetters(typed, AnswerText));
    app_.PlayEffectIfOn("error.wav");
    Timer2.start();
}

void Jigsaw::Timer2Tick()
{
    Timer2.stop();
    PictureBox->openPiece(pieceToOpen(app_.random(), PictureBox->covered()));
    TextBox->setEnabled(true);
    TextBox->setCursorPosition(firstUnknown(TextBox->text()));
    state().InputReady = true;
    TextBox->setFocus();
    Command3->show();
}

void Jigsaw::ShowWholePicture()
{
    PictureBox->showWholePicture();
    showKeyboards(false);
    app_.sound().PlayEffect(wordSoundMedia(state(), WordNumber));
    TimerEndGame.start();
}

void Jigsaw::TimerEndGameTick()
{
    TimerEndGame.stop();
    if (PuzzleSolved) {
        TotalScore += puzzlePoints(true, AttemptNumber);
        MyScore->setText(QString::number(TotalScore));
    }
    const PuzzleVerdict verdict = puzzleVerdict(PuzzleSolved, AttemptNumber, PuzzleNumber, TotalScore);
    app_.PlayEffectIfOn(verdict.effect);
    showVerdict(verdict);
    if (PuzzleNumber >= PuzzleCount) {
        Reset();
        return;
    }
    Background->setFocus();
    NewPicture();
}

void Jigsaw::showVerdict(const PuzzleVerdict& verdict)
{
    WinGame& card = app_.winGame();
    card.Label1->setText(verdict.praise);
    card.Label1->setToolTip(verdict.praiseTip);
    card.Label2->setText(verdict.result);
    card.Label2->setToolTip(verdict.resultTip);
    setTextColour(card.Label2, Qt::black);
    Command2->hide();
    const QPoint at = Background->mapToGlobal(VerdictPlace);
    card.move(at.x() - card.width() / 2, at.y());
    card.Label2->setFont(comicFont(12));
    app_.showModal(card);
    card.Label2->setFont(comicFont(14.25));
    Command2->show();
}

void Jigsaw::SetLetterCaptions()
{
    Picture3->setCapitals(state().CapitalLetters);
    AccentChars->setCapitals(state().CapitalLetters);
}

void Jigsaw::showKeyboards(bool shown)
{
    AccentChars->setVisible(shown);
    Picture3->setVisible(shown && state().ShowKeyboard);
}

// --- Typing -------------------------------------------------------------------

bool Jigsaw::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (isEnter(key) && state().InputReady) {
        Background->setFocus();
        submit();
        return true;
    }
    return watched == TextBox && keyOnTextBox(key);
}

// Every key on the answer box goes through the typing rules; none reaches
// the box itself.
bool Jigsaw::keyOnTextBox(QKeyEvent* key)
{
    if (!state().InputReady)
        return true;
    const auto edit = EditKeys.find(key->key());
    if (edit != EditKeys.end())
        apply(pressEditKey(answerBox(), AnswerText, edit->second));
    else if (!key->text().isEmpty() && key->text()[0].isPrint())
        apply(typeCharacter(answerBox(), AnswerText, key->text()[0]));
    return true;
}

AnswerBox Jigsaw::answerBox() const
{
    return {TextBox->text(), TextBox->cursorPosition()};
}

void Jigsaw::apply(const Typed& typed)
{
    if (typed.beep)
        QApplication::beep();
    TextBox->setText(typed.box.text);
    TextBox->setCursorPosition(typed.box.caret);
}
