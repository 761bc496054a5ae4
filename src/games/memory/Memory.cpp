// SPDX-License-Identifier: GPL-3.0-or-later
#include "Memory.h"

#include "app/App.h"
#include "app/Look.h"
#include "core/Players.h"
#include "dialogs/MemMatch.h"
#include "games/frame/ClickLabel.h"
#include "games/frame/DrawOrder.h"
#include "games/frame/Squeezed.h"

#include <QLabel>

namespace {

constexpr QSize CardSize(185, 139);
constexpr int RowTop[] = {0, 138, 276, 412};
constexpr int ColumnLeft[] = {0, 184, 368, 552, 736};
constexpr int WinnerCardTop = 276;  // level with the third row of cards

const QString CardBack = QStringLiteral("santa fe stucco.bmp");
// What a screen reader says of a card that is face down.
const QString FaceDownName = QStringLiteral("Carta");

}  // namespace

Memory::Memory(App& app)
    : frame(app, *this, gameInfo(Id), *this),
      Timer2(app.clock(), 1700, [this] { JudgePair(); }),
      Timer4(app.clock(), 500, [this] { ComputerMove(); }),
      Timer5(app.clock(), 1800, [this] {
          Timer5.stop();
          computerTurns(ComputerSecond);
      }),
      Timer6(app.clock(), 20, [this] { TakePair(); }),
      app_(app)
{
    frame.ownTimers({&Timer2, &Timer4, &Timer5, &Timer6});
    buildBoard();
}

SharedState& Memory::state()
{
    return app_.state();
}

void Memory::buildBoard()
{
    Picture1 = new QWidget(frame.Background);
    Picture1->setGeometry(6, 0, 921, 563);
    Picture1->lower();  // the bar's buttons lie over the board
    int c = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const bool middleRow = row == 1 || row == 2;
            if (middleRow && column == 2)
                continue;  // the middle rows leave the middle column free
            ClickLabel* card = new ClickLabel(Picture1);
            card->setGeometry(QRect(QPoint(ColumnLeft[column], RowTop[row]), CardSize));
            card->setFrameStyle(QFrame::Box | QFrame::Plain);
            card->onClick = [this, c] { TurnCard(c); };
            PictureBox[c++] = card;
        }
    }
    tabThroughBoardFirst(frame.Background, PictureBox);
    back_ = onCard(boardPicture(CardBack));
    for (int card = 0; card < CardCount; ++card)
        showOnCard(card, back_, FaceDownName);
}

// --- Pictures ----------------------------------------------------------------

// Every card has the same size: a picture made to fit one fits them all.
QPixmap Memory::onCard(const QImage& picture) const
{
    return squeezedInto(picture, *PictureBox[0]);
}

void Memory::showOnCard(int c, const QPixmap& picture, const QString& name)
{
    PictureBox[c]->setPixmap(picture);
    PictureBox[c]->setAccessibleName(name);
}

QImage Memory::boardPicture(const QString& name)
{
    return frame.picture(state().PicturesFolder + name);
}

// Both cards of a pair show the topic's second picture of the word where it
// has one, else the ordinary picture.
QImage Memory::cardPicture(int word)
{
    const SharedState& s = state();
    if (!s.OwnFiles) {
        const QImage variant = app_.pictures().picture(wordPicturePath(s, word, "a"));
        if (!variant.isNull())
            return variant;
    }
    return frame.picture(wordPicturePath(s, word));
}

void Memory::turnBack(int c)
{
    showOnCard(c, back_, FaceDownName);
    CardState[c] = FaceDown;
}

// --- The frame's part --------------------------------------------------------

void Memory::showBoard(bool shown)
{
    Picture1->setVisible(shown);
}

void Memory::StartAction()
{
    frame.Background->setFocus();
    ShuffleAndStart();
}

void Memory::StopAction()
{
    for (int c = 0; c < CardCount; ++c) {
        if (CardState[c] != FaceDown)
            turnBack(c);
        CardSeen[c] = 0;  // the computer forgets what it saw
    }
    state().InputReady = false;
}

// --- A game ------------------------------------------------------------------

void Memory::ShuffleAndStart()
{
    SharedState& s = state();
    const std::vector<int> order = drawOrder(app_.random(), CardCount);
    std::copy(order.begin(), order.end(), s.CardOrder.begin());
    s.CurrentPlayer = firstPlayer(s.NextStarter);
    frame.showTurn();
    s.PointsA = s.PointsB = 0;
    FirstCard = SecondCard = -1;
    ComputerClicking = false;
    frame.awaitMove(Timer4);
}

void Memory::TurnCard(int c)
{
    SharedState& s = state();
    if (CardState[c] != FaceDown || (!s.InputReady && !ComputerClicking)) {
        app_.sound().beep();
        return;
    }
    const int word = wordOfItem(s.CardOrder[c]);
    showOnCard(c, onCard(cardPicture(word)), s.Words[word]);
    frame.playWord(word);
    CardState[c] = FaceUp;
    ++CardSeen[c];
    if (FirstCard == -1) {
        FirstCard = c;
        return;
    }
    SecondCard = c;
    s.InputReady = false;
    Timer2.start();  // both cards stay up for 1.7 s
}

void Memory::JudgePair()
{
    Timer2.stop();
    SharedState& s = state();
    if (isPair(s.CardOrder[FirstCard], s.CardOrder[SecondCard])) {
        Timer6.start();
        return;
    }
    const int next = otherPlayer(s.CurrentPlayer);
    const QString& other = playerName(s, next);
    // The sorry line in black, the next player's line in that player's
    // colour; the two cards stay up until "Continuar".
    showTurnCard({"¡ Qué pena ! ", " Bad luck! "},
                 {other + " juega.", isComputer(other) ? " Computer's turn. " : " " + other + "'s turn.",
                  playerColour(next)},
                 "error.wav");
    frame.Background->setFocus();

    turnBack(FirstCard);
    turnBack(SecondCard);
    FirstCard = SecondCard = -1;
    s.CurrentPlayer = next;
    frame.showTurn();
    frame.awaitMove(Timer4);
}

void Memory::TakePair()
{
    Timer6.stop();
    SharedState& s = state();
    const int finder = s.CurrentPlayer;
    ++pointsOf(s, finder);
    CardState[FirstCard] = CardState[SecondCard] = Won;
    PointWinner = playerName(s, finder);
    const QPixmap won = onCard(boardPicture(finder == PlayerA ? "blue.jpg" : "red.jpg"));
    showOnCard(FirstCard, won, PointWinner);
    showOnCard(SecondCard, won, PointWinner);

    if (s.PointsA + s.PointsB >= PairCount) {  // the ninth pair ends the game
        frame.clearTurn();
        AnnounceWinner();
        return;
    }
    const QColor& colour = playerColour(finder);
    showTurnCard({"Bravo, " + PointWinner + "!",
                  isComputer(PointWinner) ? " Well done, computer! " : " Well done, " + PointWinner + "! ", colour},
                 {"¡ Inténtolo de nuevo !", " Have another go. ", colour}, "dingdong.wav");
    frame.Background->setFocus();

    FirstCard = SecondCard = -1;
    frame.awaitMove(Timer4);  // the finder plays again
}

// The card after a turn, over the middle of the window; returns once
// "Continuar" has closed it.
void Memory::showTurnCard(const CardLine& first, const CardLine& second, const QString& effect)
{
    MemMatch& card = app_.memMatch();
    card.setLines(first, second);
    card.placeOver(*frame.Background, {}, {});
    app_.PlayEffectIfOn(effect);
    app_.showModal(card);
}

void Memory::AnnounceWinner()
{
    SharedState& s = state();
    // Nine pairs cannot be shared equally.
    const int winner = s.PointsA > s.PointsB ? PlayerA : PlayerB;
    s.NextStarter = winner;
    PointWinner = playerName(s, winner);
    GameResult result = frame.winnerResult(winner);
    if (!isComputer(PointWinner))
        result.winner.toolTip.chop(1);  // this game's line has no blank after "wins!"
    frame.announce(result, WinnerCardTop);
}

// --- The computer ------------------------------------------------------------

void Memory::ComputerMove()
{
    Timer4.stop();
    const ComputerChoice choice =
        chooseComputerCards(CardState, CardSeen, state().CardOrder, state().Difficulty, app_.random());
    ComputerFirst = choice.first;
    ComputerSecond = choice.second;
    computerTurns(ComputerFirst);
    Timer5.start();
}

void Memory::computerTurns(int c)
{
    ComputerClicking = true;
    TurnCard(c);
    ComputerClicking = false;
}
