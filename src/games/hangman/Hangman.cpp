// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hangman.h"

#include "app/App.h"
#include "app/Look.h"
#include "dialogs/WinGame.h"
#include "games/solo/TopicDraw.h"
#include "widgets/OnScreenKeyboard.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int FirstLetter = 'A';
constexpr int LastLetter = 'Z';
constexpr int SmallOffset = 'a' - 'A';

// The word line starts at 20 points and shrinks until it is narrower than
// its label.
constexpr int WordLinePoints = 20;
constexpr int WordLineWidth = 561;

// Where the result card sits: its middle 464 px right of the play area's
// left edge, its top 376 px below the play area's top.
constexpr QPoint ResultPlace(464, 376);

// The swing: which box of the figure each step hides and which it shows.
// Out to the left (Man 1, 2) and back, then out to the right (Man 3, 4) and
// back, in eight steps of 0.2 s.
struct SwingMove {
    int hide, show;
};
constexpr SwingMove Swing[] = {{0, 1}, {1, 2}, {2, 1}, {1, 0}, {0, 3}, {3, 4}, {4, 3}, {3, 0}};

QLabel* pictureBox(QWidget* parent, const QRect& place)
{
    auto* box = new QLabel(parent);
    box->setGeometry(place);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundColour(box, Qt::white);
    return box;
}

}  // namespace

Hangman::Hangman(App& app)
    : Timer1(app.clock(), 20, [this] { Reset(); }),
      TimerVoice(app.clock(), 200, [this] {
          TimerVoice.stop();
          app_.sound().PlayEffect(QStringLiteral("Alphabet/Alphabet%1.wav").arg(ChosenLetter));
      }),
      TimerCheck(app.clock(), 900, [this] { CheckLetter(); }),
      TimerSwing(app.clock(), 200, [this] { SwingOnce(); }),
      TimerEndGame(app.clock(), 1200, [this] { ShowAnswer(); }),
      TimerFinal(app.clock(), 1800, [this] { AnnounceResult(); }),
      app_(app)
{
    buildControls();
}

SharedState& Hangman::state()
{
    return app_.state();
}

QPushButton* Hangman::Letter(int c) const
{
    return Picture1->key(c);
}

void Hangman::buildControls()
{
    setWindowTitle(QStringLiteral("Juego del ahorcado"));
    setBackgroundColour(this, Qt::black);
    Background = new QWidget(this);
    Background->resize(929, 687);
    Background->setFocusPolicy(Qt::StrongFocus);
    setBackgroundColour(Background, Qt::black);
    placeInMiddle(*this, 934, 704);
    centrePanel(*this, *Background);

    HangmanFrame = new Gallows(Background);
    HangmanFrame->setGeometry(192, 88, 249, 182);
    HangmanFrame->setFocusPolicy(Qt::StrongFocus);

    PictureBox = pictureBox(Background, {484, 88, 268, 182});
    Label2 = makeLabel(PictureBox, QStringLiteral("Tema: "), 16, 40, 89, 49, comicFont(18, true));
    Label3 = makeLabel(PictureBox, {}, 8, 88, 249, 80, comicFont(18, true));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);

    Label1 = makeLabel(Background, {}, 192, 296, 561, 33, fontOf("Courier New", WordLinePoints, true));
    Label1->setAlignment(Qt::AlignCenter);
    setBackgroundColour(Label1, Qt::white);

    Picture1 = new OnScreenKeyboard(letterRows(FirstLetter), Qt::white, Background);
    Picture1->setGeometry(213, 360, 507, 72);
    connect(Picture1, &OnScreenKeyboard::keyClicked, this, [this](int c) { LetterClick(c); });

    const QFont commandFont = comicFont(14.25);
    Command1 = makeFlatButton(Background, "Comenzar", BarButtonColour, 400, 480, 125, 41, commandFont);
    Command1->setToolTip(" Start ");
    Command2 = makeFlatButton(Background, "Parar", BarButtonColour, 400, 536, 125, 41, commandFont);
    Command2->setToolTip(" Stop ");
    Command7 = makeFlatButton(Background, "Notas", BarButtonColour, 152, 536, 185, 41, commandFont);
    Command5 = makeFlatButton(Background, "Opciones", BarButtonColour, 372, 536, 185, 41, commandFont);
    Command8 = makeFlatButton(Background, "Menú", BarButtonColour, 592, 536, 185, 41, commandFont);
    connect(Command1, &QPushButton::clicked, this, [this] { StartClick(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Reset(); });
    connect(Command5, &QPushButton::clicked, this, [this] { OptionsClick(); });
    connect(Command7, &QPushButton::clicked, this, [this] { NotesClick(); });
    connect(Command8, &QPushButton::clicked, this, [this] {
        state().Words[0].clear();  // the next picture-word game asks for a topic
        state().TopicIndex = -1;
        app_.ReturnToMenu(*this);
    });
}

// --- The buttons -------------------------------------------------------------

void Hangman::StartClick()
{
    TimerSwing.stop();
    showIdleButtons(false);
    enableLetters();
    Background->setFocus();
    NewWord();
}

void Hangman::OptionsClick()
{
    app_.openOptions();
    SetLetterCaptions();
}

void Hangman::NotesClick()
{
    app_.openHelp();
    Command1->setFocus();
}

void Hangman::LetterClick(int c)
{
    HangmanFrame->setFocus();
    ChosenLetter = c;
    TimerVoice.start();
    // Between games, and while a letter is being checked, a letter is only
    // heard.
    if (!state().InputReady)
        return;
    state().InputReady = false;
    TimerCheck.start();
}

void Hangman::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    if (typed.size() != 1)
        return;
    int c = typed[0].unicode();
    if (c >= FirstLetter + SmallOffset && c <= LastLetter + SmallOffset)
        c -= SmallOffset;
    if (c >= FirstLetter && c <= LastLetter && Letter(c)->isEnabled())
        LetterClick(c);
}

void Hangman::resizeEvent(QResizeEvent*)
{
    centrePanel(*this, *Background);
}

void Hangman::closeEvent(QCloseEvent*)
{
    app_.endProgram();
}

// --- A game ------------------------------------------------------------------

void Hangman::NewWord()
{
    SharedState& s = state();
    s.OwnFiles = false;
    const int t = *drawTopicUnlike(app_.random(), LastTopic);
    s.TopicTitle = TopicTitleOf(t);
    LastTopic = t;
    app_.wordSets().LoadBuiltInSet();
    WordNumber = app_.random().below(s.WordCount);
    Word.begin(s.CapitalLetters ? s.WordsUpper[WordNumber] : s.Words[WordNumber]);
    HangmanFrame->Man[0]->show();
    s.TopicTitle = shortenTopicTitle(s.TopicTitle);
    Label3->setText(s.TopicTitle);
    Label3->setToolTip({});
    Label2->show();
    Label3->show();
    ShowPattern();
    s.InputReady = true;
}

void Hangman::ShowPattern()
{
    ShownText = ::ShownText(Word.RevealedWord);
    Label1->setFont(fontFitting(ShownText, fontOf("Courier New", WordLinePoints, true), WordLineWidth - 1));
    Label1->setText(ShownText);
}

void Hangman::CheckLetter()
{
    TimerCheck.stop();
    SharedState& s = state();
    const bool found = Word.reveal(ChosenLetter);
    ShowPattern();
    if (found) {
        app_.PlayEffectIfOn("dingdong.wav");
        if (Word.guessed())
            TimerEndGame.start();
        else
            s.InputReady = true;
    } else {
        app_.PlayEffectIfOn("error.wav");
        DrawNextPart();
        if (!Word.lost())
            s.InputReady = true;
    }
    Letter(ChosenLetter)->setEnabled(false);  // each letter once a game
}

void Hangman::DrawNextPart()
{
    HangmanFrame->Man[0]->setWrongGuesses(Word.WrongGuesses);
    if (!Word.lost())
        return;
    SwingStep = 0;
    TimerSwing.start();
    TimerEndGame.start();
}

void Hangman::SwingOnce()
{
    const SwingMove& move = Swing[SwingStep];
    HangmanFrame->Man[move.hide]->hide();
    HangmanFrame->Man[move.show]->show();
    SwingStep = (SwingStep + 1) % std::size(Swing);
}

void Hangman::ShowAnswer()
{
    TimerEndGame.stop();
    SharedState& s = state();
    s.InputReady = false;
    Word.revealAll();
    ShowPattern();
    Label2->hide();
    Label3->hide();
    PictureBox->setPixmap(QPixmap::fromImage(app_.pictures().picture(wordPicturePath(s, WordNumber))));
    app_.sound().PlayEffect(wordSoundMedia(s, WordNumber));
    TimerFinal.start();
}

void Hangman::AnnounceResult()
{
    TimerFinal.stop();
    const bool lost = Word.lost();
    app_.PlayEffectIfOn(lost ? "laugh.wav" : "success.wav");
    WinGame& card = app_.winGame();
    card.setLines({}, lost ? CardLine{"¡ Tú pierdes !", " You lose ! "} : CardLine{"¡ Tú ganas !", " You win ! "});
    const QPoint at = Background->mapToGlobal(ResultPlace);
    card.move(at.x() - card.width() / 2, at.y());
    app_.showModal(card);
    Reset();
}

void Hangman::Reset()
{
    for (Timer* timer : {&Timer1, &TimerCheck, &TimerEndGame, &TimerFinal, &TimerSwing, &TimerVoice})
        timer->stop();
    SetLetterCaptions();
    HangmanFrame->clearFigure();
    state().InputReady = false;
    enableLetters();
    PictureBox->clear();
    Label1->clear();
    Label3->clear();
    Label2->hide();
    Label3->hide();
    showIdleButtons(true);
    Command1->setFocus();
}

void Hangman::SetLetterCaptions()
{
    Picture1->setCapitals(state().CapitalLetters);
}

void Hangman::enableLetters()
{
    for (int c = FirstLetter; c <= LastLetter; ++c)
        Letter(c)->setEnabled(true);
}

// Between games the teacher reaches the options, the help and the menu;
// during a game the only way out is "Parar".
void Hangman::showIdleButtons(bool idle)
{
    for (QPushButton* button : {Command1, Command5, Command7, Command8})
        button->setVisible(idle);
    Command2->setVisible(!idle);
}
