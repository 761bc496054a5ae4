// SPDX-License-Identifier: GPL-3.0-or-later
#include "Connections.h"

#include "NoughtsComputer.h"
#include "OutlineShape.h"
#include "app/App.h"
#include "app/Look.h"
#include "games/frame/ClickLabel.h"
#include "games/frame/DrawOrder.h"
#include "games/frame/Squeezed.h"

#include <QApplication>
#include <QLabel>

namespace {

constexpr int FlashMs = 200;
constexpr int FlashTicks = 9;  // 1.8 s: the ninth tick places the tile
constexpr int OutlineWidth = 5;

// The board: three columns and three rows of squares. The small pictures and
// tiles lie in PictureBox, a full picture squeezed into Image2, a little
// differently placed.
constexpr int SquareLeft[] = {0, 185, 370};
constexpr int SquareTop[] = {0, 139, 276};
constexpr QSize SquareSize(186, 140);
constexpr QRect Shape1Bounds(2, 2, 180, 134);  // inside PictureBox(i)
constexpr int ImageLeft[] = {0, 186, 372};
constexpr int ImageTop[] = {0, 139, 278};
constexpr QSize ImageSize(186, 139);
constexpr int Shape2Left[] = {2, 188, 372};
constexpr int Shape2Top[] = {2, 140, 278};
constexpr QSize Shape2Size(184, 136);

// The word labels, three by three below the board, each in a highlight frame.
constexpr int WordLeft[] = {48, 344, 640};
constexpr int WordTop[] = {478, 525, 574};
constexpr QSize WordSize(246, 33);
constexpr int HighLightLeft[] = {43, 339, 635};
constexpr int HighLightTop[] = {472, 520, 568};
constexpr QSize HighLightSize(256, 43);

// The winner card sits over the word labels.
constexpr int WinnerCardTop = 476;
constexpr int WinnerCardLeft = 336;

const QString Stucco = QStringLiteral("santa fe stucco.bmp");

int rowOf(int i)
{
    return i / 3;
}

int columnOf(int i)
{
    return i % 3;
}

}  // namespace

Connections::Connections(App& app)
    : frame(app, *this, gameInfo(Id), *this),
      Timer4(app.clock(), 1600, [this] { ComputerMove(); }),
      TimerFlash(app.clock(), FlashMs, [this] { flash(TimerFlash, Shape1); }),
      TimerFlash2(app.clock(), FlashMs, [this] { flash(TimerFlash2, Shape2); }),
      Timer2(app.clock(), 1000, [this] { ShowResult(); }),
      app_(app)
{
    frame.ownTimers({&Timer2, &TimerFlash, &TimerFlash2, &Timer4});  // a flashing move or a waiting computer is dropped
    buildBoard();
    buildWords();
    // After a finished game of "Juego de memoria" its winner counts as the
    // one who began here, so that the next start alternates from it.
    LastStarter = state().NextStarter > 0 ? state().NextStarter : 0;
}

SharedState& Connections::state()
{
    return app_.state();
}

const SharedState& Connections::state() const
{
    return app_.state();
}

std::span<int, SquareCount> Connections::CardOrder()
{
    return std::span(state().CardOrder).first<SquareCount>();
}

void Connections::buildBoard()
{
    Picture1 = new QWidget(frame.Background);
    Picture1->setGeometry(186, 8, 562, 430);
    setBackgroundColour(Picture1, gameInfo(Id).colour);
    Picture1->lower();
    const QPixmap stucco = QPixmap::fromImage(boardPicture(Stucco));
    for (int i = 0; i < SquareCount; ++i) {
        const int column = columnOf(i);
        const int row = rowOf(i);
        QLabel* square = new QLabel(Picture1);
        square->setGeometry(QRect(QPoint(SquareLeft[column], SquareTop[row]), SquareSize));
        giveBorder(*square);
        square->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // a picture at its own size from the corner
        square->setPixmap(stucco);
        PictureBox[i] = square;
        Shape1[i] = new OutlineShape(square, Shape1Bounds, OutlineWidth);

        QLabel* image = new QLabel(Picture1);
        image->setGeometry(QRect(QPoint(ImageLeft[column], ImageTop[row]), ImageSize));
        image->setFrameStyle(QFrame::Box | QFrame::Plain);
        image->hide();
        Image2[i] = image;
    }
    // Shape2 lies over the squeezed pictures, so it is made after them all.
    for (int i = 0; i < SquareCount; ++i)
        Shape2[i] = new OutlineShape(
            Picture1, QRect(QPoint(Shape2Left[columnOf(i)], Shape2Top[rowOf(i)]), Shape2Size), OutlineWidth);
}

void Connections::buildWords()
{
    for (int j = 0; j < SquareCount; ++j) {
        const int column = columnOf(j);
        const int row = rowOf(j);
        QLabel* highLight = new QLabel(frame.Background);
        highLight->setGeometry(QRect(QPoint(HighLightLeft[column], HighLightTop[row]), HighLightSize));
        highLight->hide();
        HighLight[j] = highLight;

        ClickLabel* word = new ClickLabel(frame.Background);
        word->setGeometry(QRect(QPoint(WordLeft[column], WordTop[row]), WordSize));
        giveBorder(*word);
        word->setAlignment(Qt::AlignCenter);
        word->setFont(comicFont(WordBoxSizes.written.shortWord));
        word->onClick = [this, j] { WordClick(j); };
        word->hide();
        WordBox[j] = word;
    }
    tabThroughBoardFirst(frame.Background, WordBox);
}

// --- Pictures ----------------------------------------------------------------

QImage Connections::boardPicture(const QString& name)
{
    return frame.picture(state().PicturesFolder + name);
}

// Each square shows its word's small picture where the topic has one, else
// the full picture squeezed smoothly into the square.
void Connections::fillSquares()
{
    const SharedState& s = state();
    for (int i = 0; i < SquareCount; ++i) {
        const int w = CardOrder()[i];
        // What a screen reader says of the square.
        PictureBox[i]->setAccessibleName(s.Words[w]);
        Image2[i]->setAccessibleName(s.Words[w]);
        const QImage small = s.OwnFiles ? QImage() : app_.pictures().picture(wordPicturePath(s, w, "a"));
        Squeezed[i] = small.isNull();
        if (!Squeezed[i]) {
            PictureBox[i]->setPixmap(QPixmap::fromImage(small));
            Image2[i]->hide();
            PictureBox[i]->show();
        } else {
            Image2[i]->setPixmap(squeezedInto(frame.picture(wordPicturePath(s, w)), *Image2[i]));
            PictureBox[i]->hide();
            Image2[i]->show();
        }
        Board[i] = Empty;
    }
}

void Connections::showWords()
{
    for (int j = 0; j < SquareCount; ++j) {
        frame.showWord(*WordBox[j], WordOrder[j], WordBoxSizes);
        WordBox[j]->show();
    }
}

// --- The frame's part --------------------------------------------------------

void Connections::showBoard(bool shown)
{
    Picture1->setVisible(shown);
}

void Connections::StartAction()
{
    SharedState& s = state();
    const std::vector<int> squares = drawOrder(app_.random(), SquareCount);
    std::copy(squares.begin(), squares.end(), CardOrder().begin());
    fillSquares();
    const std::vector<int> words = drawOrder(app_.random(), SquareCount);
    std::copy(words.begin(), words.end(), WordOrder.begin());
    showWords();

    s.CurrentPlayer = startingPlayer(s.NextStarter, LastStarter);
    LastStarter = s.CurrentPlayer;
    CurrentName = playerName(s, s.CurrentPlayer);
    MoveNumber = 1;
    s.NextStarter = 0;
    frame.showTurn();
    frame.awaitMove(Timer4);
}

void Connections::StopAction()
{
    const QPixmap stucco = QPixmap::fromImage(boardPicture(Stucco));
    for (int i = 0; i < SquareCount; ++i) {
        Image2[i]->hide();
        PictureBox[i]->setPixmap(stucco);
        WordBox[i]->hide();
        Board[i] = Empty;
        Squeezed[i] = false;
        Shape2[i]->hide();
        Shape1[i]->hide();
        HighLight[i]->hide();
        PictureBox[i]->show();
    }
    state().InputReady = false;
    ComputerMoving = false;
}

// --- A move ------------------------------------------------------------------

void Connections::WordClick(int j)
{
    SharedState& s = state();
    if (!s.InputReady && !ComputerMoving)
        return;  // a move is flashing, the computer is to move, or no game runs
    s.InputReady = false;
    ChosenWordBox = j;
    ChosenSquare = placeOf(CardOrder(), WordOrder[j]);

    const QColor& mover = playerColour(s.CurrentPlayer);
    setBackgroundColour(HighLight[j], mover);
    HighLight[j]->show();
    OutlineShape* outline = (Squeezed[ChosenSquare] ? Shape2 : Shape1)[ChosenSquare];
    outline->setColour(mover);
    outline->show();
    (Squeezed[ChosenSquare] ? TimerFlash2 : TimerFlash).start();
    FlashCount = 0;
    s.FlashState = false;
    frame.playWord(WordOrder[j]);
}

// One step of the flashing: the outline and the word's highlight go off and
// on; the ninth step, with both off, places the tile.
void Connections::flash(Timer& timer, const std::array<OutlineShape*, SquareCount>& outlines)
{
    SharedState& s = state();
    ++FlashCount;
    s.FlashState = !s.FlashState;
    outlines[ChosenSquare]->setVisible(!s.FlashState);
    HighLight[ChosenWordBox]->setVisible(!s.FlashState);
    if (FlashCount < FlashTicks)
        return;
    timer.stop();
    PlaceTile();
}

void Connections::PlaceTile()
{
    SharedState& s = state();
    const int square = ChosenSquare;
    if (Board[square] != Empty) {
        // The word of a claimed square: the same player chooses again.
        app_.sound().beep();
        s.InputReady = true;
        return;
    }
    Squeezed[square] = false;
    Image2[square]->hide();
    PictureBox[square]->setPixmap(
        QPixmap::fromImage(boardPicture(s.CurrentPlayer == PlayerA ? "blue.jpg" : "red.jpg")));
    PictureBox[square]->setAccessibleName(playerName(s, s.CurrentPlayer));
    Board[square] = s.CurrentPlayer;
    if (s.HideUsedWords)
        WordBox[ChosenWordBox]->hide();
    PictureBox[square]->show();
    ++MoveNumber;
    CheckLines();
    if (s.NextStarter > 0) {
        Timer2.start();  // the result comes a second later
        return;
    }
    s.CurrentPlayer = otherPlayer(s.CurrentPlayer);
    frame.showTurn();
    frame.awaitMove(Timer4);
}

void Connections::CheckLines()
{
    const int outcome = gameOutcome(Board, MoveNumber - 1);
    if (outcome != 0)
        state().NextStarter = outcome;
}

void Connections::ShowResult()
{
    Timer2.stop();
    const int outcome = state().NextStarter;
    GameResult result;
    if (outcome == Draw) {
        CurrentName = "Nadie";
        result = {{}, {CurrentName + " gana!", " No-one wins! ", QApplication::palette().color(QPalette::WindowText)},
                  "complete.wav"};
    } else {
        CurrentName = playerName(state(), outcome);
        result = frame.winnerResult(outcome);
    }
    frame.announce(result, WinnerCardTop, WinnerCardLeft);
}

// --- The computer ------------------------------------------------------------

// The computer plays as a person does: it clicks the word of its square.
void Connections::ComputerMove()
{
    Timer4.stop();
    const SharedState& s = state();
    const int square = chooseSquare(Board, MoveNumber, s.Difficulty, app_.random());
    ComputerMoving = true;
    WordClick(placeOf(WordOrder, CardOrder()[square]));
    ComputerMoving = false;
}
