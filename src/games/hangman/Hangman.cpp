// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hangman.h"

#include "app/App.h"
#include "app/Look.h"
#include "widgets/OnScreenKeyboard.h"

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

// The word line as the label shows it: ShownText, with the word's own
// hyphens in the figure's blue, so that none can be taken for a hidden
// letter. The blanks stay as wide as the letters.
QString wordLineMarkup(const QString& secret, const QString& revealed)
{
    QString markup;
    for (int i = 0; i < revealed.size(); ++i) {
        if (secret[i] == u'-')
            markup += QStringLiteral("<span style=\"color:#0000FF\">-</span>");
        else
            markup += QString(revealed[i]).toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;"));
        markup += QStringLiteral("&nbsp;");
    }
    return markup;
}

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
    : frame(app, *this, gameInfo(Id), *this),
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
    frame.ownTimers({&TimerCheck, &TimerEndGame, &TimerFinal, &TimerSwing, &TimerVoice});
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
    QWidget* Background = frame.Background;
    HangmanFrame = new Gallows(Background);
    HangmanFrame->setGeometry(192, 88, 249, 182);
    HangmanFrame->setFocusPolicy(Qt::StrongFocus);
    HangmanFrame->setAccessibleName("Ahorcado");

    PictureBox = pictureBox(Background, {484, 88, 268, 182});
    Label2 = makeLabel(PictureBox, QStringLiteral("Tema: "), 16, 40, 89, 49, comicFont(18, true));
    Label3 = makeLabel(PictureBox, {}, 8, 88, 249, 80, comicFont(18, true));
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setWordWrap(true);

    Label1 = makeLabel(Background, {}, 192, 296, 561, 33, fontOf("Courier New", WordLinePoints, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::RichText);
    setBackgroundColour(Label1, Qt::white);

    Picture1 = new OnScreenKeyboard(letterRows(FirstLetter), Qt::white, Background);
    Picture1->setGeometry(213, 360, 507, 72);
    connect(Picture1, &OnScreenKeyboard::keyClicked, this, [this](int c) { LetterClick(c); });
}

// --- Letters -----------------------------------------------------------------

void Hangman::LetterClick(int c)
{
    HangmanFrame->setFocus();
    if (TimerCheck.isActive()) {
        if (c != ChosenLetter && !WaitingLetters.contains(c))
            WaitingLetters << c;
        if (WaitingLetters.contains(c))
            Letter(c)->setDown(true);  // its release is what brought it here
        return;
    }
    ChosenLetter = c;
    TimerVoice.start();
    // Between games, and while a letter is being checked, a letter is only
    // heard.
    if (!state().InputReady)
        return;
    state().InputReady = false;
    TimerCheck.start();
}

// A small letter counts as its capital; a letter already used, and every
// other key, is left alone.
bool Hangman::previewKey(QKeyEvent& key)
{
    const QString typed = key.text();
    if (typed.size() != 1)
        return false;
    int c = typed[0].unicode();
    if (c >= FirstLetter + SmallOffset && c <= LastLetter + SmallOffset)
        c -= SmallOffset;
    if (c < FirstLetter || c > LastLetter || Word.used(c))
        return false;
    LetterClick(c);
    return true;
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

// The next letter chosen during the check takes its turn, as if chosen now.
void Hangman::takeWaitingLetter()
{
    if (WaitingLetters.isEmpty())
        return;
    const int c = WaitingLetters.takeFirst();
    Letter(c)->setDown(false);
    LetterClick(c);
}

// A game decided, or stopped, leaves the waiting letters unchecked and free.
void Hangman::dropWaitingLetters()
{
    for (int c : std::as_const(WaitingLetters))
        Letter(c)->setDown(false);
    WaitingLetters.clear();
}

// --- A game ------------------------------------------------------------------

void Hangman::StartAction()
{
    TimerSwing.stop();
    enableLetters();
    NewWord();
}

void Hangman::NewWord()
{
    if (!frame.loadRandomTopic())
        return;  // no topic could be loaded: back at the menu
    SharedState& s = state();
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
    Label1->setText(wordLineMarkup(Word.SecretWord, Word.RevealedWord));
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
    Letter(ChosenLetter)->setEnabled(!Word.used(ChosenLetter));  // each letter once a game
    if (s.InputReady)
        takeWaitingLetter();
    else
        dropWaitingLetters();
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
    PictureBox->setAccessibleName(s.Words[WordNumber]);
    app_.sound().PlayWord(WordNumber);
    TimerFinal.start();
}

void Hangman::AnnounceResult()
{
    TimerFinal.stop();
    const bool lost = Word.lost();
    app_.PlayEffectIfOn(lost ? "laugh.wav" : "success.wav");
    frame.showResult({}, lost ? CardLine{"¡ Tú pierdes !", " You lose ! "} : CardLine{"¡ Tú ganas !", " You win ! "},
                     ResultPlace);
    frame.reset();
}

// The game's part of every reset: the gallows alone, every letter free and
// captioned as the options say, the word line and the picture box empty.
void Hangman::StopAction()
{
    Word = {};
    dropWaitingLetters();
    SetLetterCaptions();
    HangmanFrame->clearFigure();
    enableLetters();
    PictureBox->clear();
    PictureBox->setAccessibleName({});
    ShownText.clear();
    Label1->clear();
    Label3->clear();
    Label2->hide();
    Label3->hide();
}
