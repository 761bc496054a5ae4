// SPDX-License-Identifier: GPL-3.0-or-later
#include "Snap.h"

#include "SnapRules.h"
#include "app/App.h"
#include "app/Look.h"
#include "core/OptionRules.h"
#include "core/Players.h"
#include "dialogs/WinGame.h"
#include "dialogs/WinPoints.h"
#include "games/frame/ClickLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int SoundDelayMs = 20;
// After a point the left side shows its next picture almost at once.
constexpr int ResumeMs = 100;
constexpr int NameTop = 392;
constexpr int ScoreGap = 8;
constexpr QSize ScoreSize(49, 33);
constexpr QSize PictureFrameSize(252, 182);
// Both result cards hang below the pictures, in the middle of the panel.
constexpr int CardLeft = 344;
constexpr int WinGameTop = 404;
constexpr int WinPointsTop = 456;

struct SidePlaces {
    QPoint picture;
    QPoint word;
    int name;  // left edge of the name label
};
constexpr SidePlaces Places[] = {{{134, 112}, {80, 320}, 139}, {{542, 112}, {488, 320}, 547}};
constexpr QSize WordSize(361, 45);

// The index of a player's side in PictureBox, Image1, WordBox and ScoreBox.
int sideOf(int player)
{
    return player == PlayerA ? 0 : 1;
}

// A name label reads the player's name and, in brackets, the key.
QString nameWithKey(const QString& name, int key)
{
    return name + " (" + (key ? QString(QChar(key)) : QString()) + ")";
}

}  // namespace

Snap::Snap(App& app)
    : frame(app, *this, gameInfo(Id), *this),
      Timer1(app.clock(), app.state().SnapInterval, [this] { PictureTick(); }),
      Timer4(app.clock(), ReactionTime(app.state().SnapInterval, app.state().Difficulty),
             [this] { SnapKeyPress(ComputerSnapKey); }),
      SoundTimer1(app.clock(), SoundDelayMs, [this] {
          SoundTimer1.stop();
          frame.playWord(SideAPicture);
      }),
      SoundTimer2(app.clock(), SoundDelayMs, [this] {
          SoundTimer2.stop();
          frame.playWord(SideBPicture);
      }),
      app_(app)
{
    frame.ownTimers({&Timer1, &Timer4, &SoundTimer1, &SoundTimer2});
    buildBoard();
}

SharedState& Snap::state()
{
    return app_.state();
}

// --- The board ---------------------------------------------------------------

QLabel* Snap::makeBoxed(QRect place, const QFont& font)
{
    QLabel* label = new QLabel(frame.Background);
    label->setGeometry(place);
    giveBorder(*label);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    return label;
}

void Snap::buildBoard()
{
    for (int side = 0; side < 2; ++side) {
        const SidePlaces& at = Places[side];
        PictureBox[side] = makeBoxed(QRect(at.picture, PictureFrameSize), font());
        Image1[side] = new QLabel(PictureBox[side]);
        WordBox[side] = makeBoxed(QRect(at.word, WordSize), comicFont(21.75));
        ScoreBox[side] = makeBoxed(QRect(QPoint(0, NameTop), ScoreSize), fontOf("MS Sans Serif", 18));
    }
    PictureBox[0]->setFocusPolicy(Qt::ClickFocus);  // holds the focus during play
    PictureBox[2] = frame.ViewerFrame;
    Image1[2] = frame.ViewerImage;
    WordBox[2] = frame.ViewerWord;

    Label1 = makeLabel(frame.Background, "A ganar:", 352, 56, 77, 25, comicFont(14.25));
    Label1->setToolTip(" To be won: ");
    Played = makeBoxed(QRect(438, 56, 49, 33), fontOf("MS Sans Serif", 18));
    Played->setAccessibleDescription(Label1->text());
    PlayA = makeLabel(frame.Background, {}, Places[0].name, NameTop, 0, 0, comicFont(14.25));
    PlayB = makeLabel(frame.Background, {}, Places[1].name, NameTop, 0, 0, comicFont(14.25));
    for (QLabel* name : {PlayA, PlayB})
        setBackgroundColour(name, gameInfo(Id).colour);
    placeScoreBoxes();

    const QRect& at = frame.layout().replay;  // "Pausa" takes the place of "Otra vez"
    Command10 = makeFlatButton(frame.Background, "Pausa", BarButtonColour, at.x(), at.y(), at.width(), at.height(),
                               comicFont(14.25));
    Command10->setToolTip(" Pause ");
    Command10->hide();
    connect(Command10, &QPushButton::clicked, this, [this] { pauseClicked(); });
}

void Snap::showBoard(bool shown)
{
    for (int side = 0; side < 2; ++side) {
        PictureBox[side]->setVisible(shown);
        WordBox[side]->setVisible(shown);
    }
}

void Snap::showSide(int player)
{
    const int side = sideOf(player);
    const int word = player == PlayerA ? SideAPicture : SideBPicture;
    frame.showWord(*WordBox[side], word);
    frame.showPicture(*Image1[side], word);
    SideShown[side] = true;
}

void Snap::blankSides()
{
    for (int side = 0; side < 2; ++side) {
        WordBox[side]->clear();
        Image1[side]->clear();
    }
    SideShown = {};
}

void Snap::ShowScores()
{
    const SharedState& s = state();
    Played->setNum(s.PointsInPlay);
    ScoreBox[0]->setNum(s.PointsA);
    ScoreBox[1]->setNum(s.PointsB);
}

// The name labels fit their text, and each score box stands just right of its
// name.
void Snap::showPlayers()
{
    const SharedState& s = state();
    PlayA->setText(nameWithKey(s.PlayerAName, s.PlayerAKey));
    PlayB->setText(nameWithKey(s.PlayerBName, s.PlayerBKey));
    placeScoreBoxes();
}

void Snap::placeScoreBoxes()
{
    for (int side = 0; side < 2; ++side) {
        QLabel* name = side == 0 ? PlayA : PlayB;
        name->adjustSize();
        ScoreBox[side]->move(name->x() + name->width() + ScoreGap, NameTop);
        ScoreBox[side]->setAccessibleDescription(name->text());  // a screen reader says whose score it is
    }
}

void Snap::afterOptions()
{
    applySpeed();
}

void Snap::afterPlayerSetUp()
{
    showPlayers();
}

// The speed and the computer's reaction time follow the options.
void Snap::applySpeed()
{
    const SharedState& s = state();
    Timer1.setInterval(s.SnapInterval);
    Timer4.setInterval(ReactionTime(s.SnapInterval, s.Difficulty));
}

// --- Starting and stopping -------------------------------------------------

void Snap::StartAction()
{
    showPaused(false);
    Command10->show();
    PictureBox[0]->setFocus();
    PictureTick();
    Timer1.start();
}

void Snap::StopAction()
{
    Command10->hide();
    SnapOpen = false;
    blankSides();
    resetSnapPoints(state());
    ShowScores();
    applySpeed();
    showPlayers();
    state().FlashState = false;  // the next game's first picture is on the left
    SideAPicture = SideBPicture = -1;
}

// --- The play ----------------------------------------------------------------

// One side shows a new picture and its player pays a point into the pot.
// Returns false when the pot was already full: the game has ended.
bool Snap::PictureTick()
{
    SharedState& s = state();
    Timer1.setInterval(s.SnapInterval);  // also ends the short wait after a point
    if (potIsFull(s)) {
        nobodyWins();
        return false;
    }
    const int player = s.FlashState ? PlayerB : PlayerA;
    payIntoPot(s, player);
    ChooseNewPicture(player);
    showSide(player);
    (player == PlayerA ? SoundTimer1 : SoundTimer2).start();
    if (SideAPicture == SideBPicture && bothWordsShown() && !s.TwoPlayers)
        Timer4.start();  // the computer will snap after its reaction time
    ShowScores();
    s.FlashState = !s.FlashState;
    return true;
}

void Snap::ChooseNewPicture(int player)
{
    SnapOpen = true;
    int& shown = player == PlayerA ? SideAPicture : SideBPicture;
    shown = drawNewPicture(app_.random(), shown);
}

void Snap::SnapKeyPress(int code)
{
    const std::optional<int> snapper = snapperOf(code, state());
    if (!SnapOpen || !snapper)
        return;
    SnapOpen = false;
    // Both words still to be said are dropped, so that they never cut off the
    // sound of the verdict.
    for (Timer* timer : {&Timer1, &Timer4, &SoundTimer1, &SoundTimer2})
        timer->stop();
    const CardLine verdict = ScoreSnap(*snapper);
    ShowScores();
    if (const std::optional<int> winner = snapWinner(state()))
        announceWinner(*winner, verdict);
    else
        showPoint(verdict);
}

// The pot goes to the snapper or, for a wrong snap, to the other player.
// Returns the verdict, the first line of the card that follows.
CardLine Snap::ScoreSnap(int snapper)
{
    SharedState& s = state();
    const bool right = snapIsRight(SideAPicture, SideBPicture, bothWordsShown());
    PointWinner = playerName(s, awardPot(s, snapper, right));
    if (!snapWinner(s))
        app_.PlayEffectIfOn(right ? "dingdong.wav" : "error.wav");
    return right ? CardLine{"¡ Correcto !", " Correct! "} : CardLine{"¡ Incorrecto !", " Wrong! "};
}

// The card with the point; its "Continuar" lets the left side show its next
// picture a moment later, and the right side only after that, so no match is
// possible before both have changed.
void Snap::showPoint(const CardLine& verdict)
{
    WinPoints& card = app_.winPoints();
    card.setLines(verdict, {PointWinner + " gana!", winsToolTip(PointWinner)});
    card.placeOver(*frame.Background, CardLeft, WinPointsTop);
    app_.showModal(card);
    frame.Background->setFocus();
    Timer1.setInterval(ResumeMs);
    Timer1.start();
    blankSides();
}

void Snap::announceWinner(int winner, const CardLine& verdict)
{
    GameResult result = frame.winnerResult(winner);
    result.verdict = verdict;
    frame.showStopButton(false);
    frame.announce(result, WinGameTop, CardLeft);
}

// The pot holds all the points: the game ends with nobody's name on the card.
void Snap::nobodyWins()
{
    Timer1.stop();
    frame.showStopButton(false);
    blankSides();
    frame.announce({{"Nadie gana !", " No-one wins ! "}, {}, "complete.wav"}, WinGameTop, CardLeft);
}

void Snap::pauseClicked()
{
    if (!Paused) {
        showPaused(true);
        Timer1.stop();
        Timer4.stop();
        SnapOpen = false;
        return;
    }
    showPaused(false);
    // Going on shows a new picture at once and costs a point like any tick;
    // when the pot was already full that ends the game instead.
    if (!PictureTick())
        return;
    Timer1.start();
    SnapOpen = true;
    PictureBox[0]->setFocus();
}

// "Pausa" offers to go on once the game is paused.
void Snap::showPaused(bool paused)
{
    Paused = paused;
    Command10->setText(paused ? "Continuar" : "Pausa");
    Command10->setToolTip(paused ? " Continue " : " Pause ");
}

// --- Keys --------------------------------------------------------------------

// The players' keys are read before any control sees them, so that a snap
// works whichever control has the focus.
bool Snap::previewKey(QKeyEvent& key)
{
    const QString text = key.text();
    // Control characters are no player's key, and code 1 is the computer's.
    if (text.size() != 1 || text[0].unicode() < ' ')
        return false;
    const int code = text[0].unicode();
    if (!snapperOf(code, state()))
        return false;
    SnapKeyPress(code);
    return true;  // a player's key never also works a button
}
