// SPDX-License-Identifier: GPL-3.0-or-later
#include "Guessing.h"

#include "app/App.h"
#include "app/Look.h"
#include "core/Players.h"
#include "core/WordText.h"
#include "games/frame/ClickLabel.h"
#include "games/frame/DrawOrder.h"
#include "widgets/OnScreenKeyboard.h"
#include "widgets/TypingBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int WinnerCardTop = 327;  // just below the answer
constexpr double AnswerPoints = 21.75;
constexpr double WordListPoints = 15.75;
// The word list and its frame end short of the picture frame at 344 px.
constexpr int WordListRoom = 344 - 32 - 24;
const QString QuestionMark = QStringLiteral("question_mark.jpg");

// Pauses of the computer's typing.
constexpr int BeforeFirstLetterMs = 1200;
constexpr int BetweenLettersMs = 300;
constexpr int AfterLastLetterMs = 1000;

QColor systemWindowColour()
{
    return QApplication::palette().color(QPalette::Base);
}

}  // namespace

Guessing::Guessing(App& app)
    : frame(app, *this, gameInfo(Id), *this),
      Timer4(app.clock(), BeforeFirstLetterMs, [this] { TypeComputerAnswer(); }),
      Timer5(app.clock(), 1800, [this] {
          Timer5.stop();
          JudgeAnswer();
      }),
      Timer2(app.clock(), 1200, [this] {
          Timer2.stop();
          ShowResult();
      }),
      app_(app)
{
    frame.ownTimers({&Timer2, &Timer4, &Timer5});
    PictureBox = frame.ViewerFrame;
    Image1 = frame.ViewerImage;
    WordBox = frame.ViewerWord;
    buildBoard();
    buildPlayers();
    buildAnswer();
    buildKeyboards();
    // A click on the panel, the word list or the picture leaves the answer
    // box with the focus.
    frame.Background->installEventFilter(this);
}

SharedState& Guessing::state() const
{
    return app_.state();
}

// --- The board -----------------------------------------------------------------

void Guessing::buildBoard()
{
    Picture1 = new QFrame(frame.Background);
    Picture1->setGeometry(32, 25, 257, 276);
    Picture1->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackgroundColour(Picture1, systemWindowColour());
    Picture1->hide();
    WordList = makeLabel(Picture1, {}, 8, 4, 0, 0, comicFont(WordListPoints));
}

void Guessing::buildPlayers()
{
    const QFont nameFont = comicFont(14.25);
    PlayA = makeLabel(frame.Background, {}, 704, 104, 0, 0, nameFont);
    PlayB = makeLabel(frame.Background, {}, 704, 216, 0, 0, nameFont);
    const QFont scoreFont = fontOf("MS Sans Serif", 18);
    for (QLabel** score : {&ScoreA, &ScoreB}) {
        *score = makeLabel(frame.Background, {}, 720, score == &ScoreA ? 144 : 256, 49, 33, scoreFont);
        (*score)->setFrameStyle(QFrame::Box | QFrame::Plain);
        (*score)->setAlignment(Qt::AlignCenter);
        setBackgroundColour(*score, systemWindowColour());
    }
    PlayA->hide();
    PlayB->hide();
}

void Guessing::buildAnswer()
{
    const QFont answerFont = comicFont(AnswerPoints);
    TextBox = new TypingBox(frame.Background, [this](const QString& text) { typeText(text); });
    TextBox->setGeometry(289, 314, 362, 42);
    TextBox->setAccessibleName("Respuesta");
    TextBox->setFont(answerFont);
    TextBox->setFrame(false);
    // While the picture is revealed and judged the box is disabled; the
    // answer stays as readable as it was typed.
    QPalette palette = TextBox->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    TextBox->setPalette(palette);
    TextBox->installEventFilter(this);
    TextBox->hide();
    TextBox->setEnabled(false);

    AnswerBox = makeLabel(frame.Background, {}, 296, 314, 349, 42, answerFont);
    setBackgroundColour(AnswerBox, systemWindowColour());

    Command12 = makeFlatButton(frame.Background, "OK", BarButtonColour, 410, 544, 125, 41, comicFont(14.25));
    Command12->setToolTip(" Again ");
    Command12->hide();
    connect(Command12, &QPushButton::clicked, this, [this] { answerGiven(); });
    Command10 = makeFlatButton(frame.Background, "Siguiente", BarButtonColour, 410, 480, 125, 41, comicFont(14.25));
    Command10->setToolTip(" Next ");
    Command10->hide();
    connect(Command10, &QPushButton::clicked, this, [this] { NextTurn(); });
}

void Guessing::buildKeyboards()
{
    AccentChars = new OnScreenKeyboard(accentRow(), gameInfo(Id).colour, frame.Background);
    AccentChars->setGeometry(333, 420, 281, 35);
    Picture2 = new OnScreenKeyboard(letterRows('a'), gameInfo(Id).colour, frame.Background);
    Picture2->setGeometry(216, 456, 515, 80);
    for (OnScreenKeyboard* keyboard : {AccentChars, Picture2}) {
        keyboard->hide();
        connect(keyboard, &OnScreenKeyboard::keyClicked, this, [this](int code) { onScreenKeyClicked(code); });
    }
}

void Guessing::showBoard(bool shown)
{
    // The viewer uses the board's own picture and word box; only the
    // answer box makes way for it. Back from a stop, the box waits, disabled,
    // for the next game.
    TextBox->setVisible(shown);
}

// --- What the frame's set-up changes -------------------------------------------

void Guessing::showPlayers()
{
    PlayA->setText(state().PlayerAName);
    PlayB->setText(state().PlayerBName);
    for (QLabel* name : {PlayA, PlayB}) {
        name->adjustSize();
        name->show();
    }
    // A screen reader says whose score each box is.
    ScoreA->setAccessibleDescription(PlayA->text());
    ScoreB->setAccessibleDescription(PlayB->text());
}

// The letters on the keys follow the letter case chosen in the options; what
// they type follows the word.
void Guessing::captionKeys()
{
    AccentChars->setCapitals(state().CapitalLetters);
    Picture2->setCapitals(state().CapitalLetters);
}

// --- A game ----------------------------------------------------------------------

void Guessing::StartAction()
{
    SharedState& s = state();
    const std::vector<int> order = drawOrder(app_.random(), PictureCount);
    std::copy(order.begin(), order.end(), s.CardOrder.begin());
    Guessed.fill(false);
    TimesShown.fill(0);
    s.PointsA = s.PointsB = 0;
    ScoreA->setText("0");
    ScoreB->setText("0");
    CurrentCard = -1;
    PreviousWord = -1;
    fitAnswers();
    if (s.HideUsedWords)
        showWordList();
    Command12->show();
    NextTurn();
}

// The answer boxes show any word of the topic whole: a teacher's long words
// make the letters smaller for the whole game, so that their size gives no
// word away.
void Guessing::fitAnswers()
{
    const SharedState& s = state();
    QStringList words(s.Words.begin(), s.Words.begin() + PictureCount);
    if (s.CapitalLetters)  // a class typing in capitals
        words += QStringList(s.WordsUpper.begin(), s.WordsUpper.begin() + PictureCount);
    constexpr int Padding = 8;
    const QFont font = comicFont(AnswerPoints);
    const QFont fitted = fontFitting(widestOf(words, font), font, AnswerBox->width() - Padding);
    TextBox->setFont(fitted);
    AnswerBox->setFont(fitted);
}

// The nine words as written, in the set's order, for the whole game; a list
// of long words is written smaller rather than spread over the picture.
void Guessing::showWordList()
{
    const QStringList words(state().Words.begin(), state().Words.begin() + PictureCount);
    const QFont font = comicFont(WordListPoints);
    WordList->setFont(fontFitting(widestOf(words, font), font, WordListRoom));
    WordList->setText(words.join('\n') + '\n');
    WordList->adjustSize();
    Picture1->resize(WordList->width() + 20, Picture1->height());
    Picture1->show();
}

int Guessing::hiddenWord() const
{
    return state().CardOrder[CurrentCard];
}

void Guessing::NextTurn()
{
    SharedState& s = state();
    Command10->hide();
    AnswerBox->clear();
    AnswerBox->hide();
    TextBox->clear();
    TextBox->hide();

    // The turn passes at every picture, after right and wrong answers alike.
    s.CurrentPlayer = s.CurrentPlayer == PlayerA ? PlayerB : PlayerA;  // 0 at the start of the program
    frame.showTurn();
    CurrentName = playerName(s, s.CurrentPlayer);

    if (CurrentCard >= 0)
        PreviousWord = hiddenWord();
    CurrentCard = nextCard(CurrentCard, std::span(s.CardOrder).first<PictureCount>(), Guessed);
    frame.showImage(*Image1, frame.picture(s.PicturesFolder + QuestionMark));
    WordBox->clear();

    const QString article = prefilledArticle(s.Words[hiddenWord()]);
    if (computerToMove(s)) {
        AnswerBox->setText(article);
        AnswerBox->show();
        RevealCount = static_cast<int>(article.size());
        // "OK" stays disabled while the computer types: its answer is
        // revealed and judged by its own typing, once.
        Command12->setEnabled(false);
        ChooseComputerAnswer(article);
    } else {
        TextBox->setText(article);
        awaitPerson();
    }
}

void Guessing::awaitPerson()
{
    TextBox->end(false);
    TextBox->show();
    TextBox->setEnabled(true);
    Answering = true;
    AccentChars->show();
    Picture2->setVisible(state().ShowKeyboard);
    TextBox->setFocus();
    Command12->setEnabled(true);
}

// --- The computer's turn -----------------------------------------------------------

void Guessing::ChooseComputerAnswer(const QString& article)
{
    SharedState& s = state();
    const ComputerTurn turn{hiddenWord(), PreviousWord, s.PointsA + s.PointsB, article, s.Difficulty};
    ComputerGuess = chooseComputerAnswer(turn, std::span(s.Words).first<PictureCount>(), Guessed, TimesShown,
                                         app_.random());
    frame.Background->setFocus();
    Timer4.setInterval(BeforeFirstLetterMs);
    Timer4.start();
}

// One letter of the computer's answer, with a click; the picture is revealed
// a second after the last.
void Guessing::TypeComputerAnswer()
{
    Timer4.setInterval(BetweenLettersMs);
    const QString& answer = state().Words[ComputerGuess];
    if (RevealCount >= answer.size()) {
        Timer4.stop();
        Timer4.setInterval(BeforeFirstLetterMs);
        RevealPicture();
        return;
    }
    RevealCount = static_cast<int>(characterEnd(answer, RevealCount));  // an emoji comes whole
    AnswerBox->setText(answer.left(RevealCount));
    if (answer.at(RevealCount - 1) != u' ')
        app_.PlayEffectIfOn("click.wav");
    if (RevealCount == answer.size())
        Timer4.setInterval(AfterLastLetterMs);
}

// --- Revealing and judging ---------------------------------------------------------

// "OK" or Enter: the person's answer is given.
void Guessing::answerGiven()
{
    AccentChars->hide();
    Picture2->hide();
    RevealPicture();
}

void Guessing::RevealPicture()
{
    Answering = false;
    TextBox->setEnabled(false);
    Command12->setEnabled(false);
    frame.showPicture(*Image1, hiddenWord());
    frame.playWord(hiddenWord());
    Timer5.start();
}

void Guessing::JudgeAnswer()
{
    SharedState& s = state();
    const int w = hiddenWord();
    // The computer is judged once its whole answer is typed.
    const QString answer = computerToMove(s) ? s.Words[ComputerGuess] : TextBox->text();
    const bool right = answerIsRight(answer, s.Words[w], s.WordsUpper[w]);
    if (right)
        scorePoint();
    else
        app_.PlayEffectIfOn("uhu.wav");
    if (s.PointsA + s.PointsB == PictureCount) {
        Timer2.start();
        return;
    }
    ++TimesShown[w];
    Command10->show();
    Command10->setFocus();
}

void Guessing::scorePoint()
{
    SharedState& s = state();
    const int points = ++pointsOf(s, s.CurrentPlayer);
    (s.CurrentPlayer == PlayerA ? ScoreA : ScoreB)->setText(QString::number(points));
    Guessed[hiddenWord()] = true;
    app_.PlayEffectIfOn("dingdong.wav");
}

// Nine points in all: one player has more, so there is always a winner.
void Guessing::ShowResult()
{
    const SharedState& s = state();
    const int winner = s.PointsA > s.PointsB ? PlayerA : PlayerB;
    CurrentName = playerName(s, winner);
    frame.announce(frame.winnerResult(winner), WinnerCardTop);
}

void Guessing::StopAction()
{
    AccentChars->hide();
    Picture2->hide();
    Command10->hide();
    Command12->hide();
    Picture1->hide();
    TextBox->clear();
    TextBox->setEnabled(false);
    Answering = false;
    Image1->clear();
    AnswerBox->hide();
}

// --- Typing the answer -------------------------------------------------------------

// The character of the word after the cursor (at the start of a selection).
std::optional<QChar> Guessing::target() const
{
    const int cursor = TextBox->hasSelectedText() ? TextBox->selectionStart() : TextBox->cursorPosition();
    return targetCharacter(state().Words[hiddenWord()], cursor);
}

bool Guessing::keyTyped(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        answerGiven();
        return true;
    }
    return false;  // the box hands typed text to typeText; Backspace and the arrows as usual
}

// Typed, pasted or composed with a dead key: each character as the word has
// it at the cursor.
void Guessing::typeText(const QString& text)
{
    if (!Answering)
        return;
    for (QChar c : text)
        if (c.isPrint())
            TextBox->insert(typedAnswerCharacter(c, target()));
}

void Guessing::onScreenKeyClicked(int code)
{
    if (!Answering)
        return;
    TextBox->insert(onScreenAnswerCharacter(code, target()));
    TextBox->setFocus();
}

bool Guessing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TextBox && event->type() == QEvent::KeyPress)
        return keyTyped(static_cast<const QKeyEvent&>(*event));
    if (watched == frame.Background && event->type() == QEvent::FocusIn && Answering)
        TextBox->setFocus();
    return QWidget::eventFilter(watched, event);
}
