// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFrame.h"

#include "ClickLabel.h"
#include "Placeholder.h"
#include "WordFont.h"
#include "app/App.h"
#include "games/GameScreen.h"
#include "app/Look.h"
#include "core/NameTyping.h"
#include "core/Players.h"
#include "dialogs/GetNames.h"
#include "dialogs/GetWords.h"
#include "dialogs/WinGame.h"
#include "games/KeyPreview.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The viewer's frame and the picture area inside its one-pixel border.
constexpr QSize ViewerFrameSize(252, 182);
// The placeholder for an unreadable picture is made at this size, so it fills the frame just
// inside its border.
constexpr QSize PictureArea(250, 180);
// The pause between the opening timer's tick and OpeningSequence.
constexpr int StartupMs = 500;

// The bar's captions and tool-tips, the same in every game: Command1 ..
// Command9, then "Otra vez". Each game's layout places them.
struct Caption {
    const char* text;
    const char* toolTip;
};
// Caption n (1..10) is element n - 1, so the replay caption is the tenth element.
const Caption BarCaptions[] = {
    {"Comenzar", " Start "},
    {"Parar", " Stop "},
    {"Cambiar de jugadores", " Change Players "},
    {"Cambiar las palabras", " Change Words "},
    {"Opciones", " Options "},
    {"Ver las palabras", " See the Words "},
    {"Notas", " Notes "},
    {"Menú", " Menu "},
    {"Siguiente", " Next "},
    {"Otra vez", " Again "},
};
// One past Command9, so caption(ReplayButton) reads the "Otra vez" row.
constexpr int ReplayButton = 10;

const Caption& caption(int n)
{
    return BarCaptions[n - 1];
}

}  // namespace

// The opening is a chain: the menu starts OpeningTimer, its tick starts TimerStartup, and
// TimerStartup's tick runs OpeningSequence, which stops TimerStartup. Each step stops its own
// timer, so one start of the menu's timer gives one opening.
GameFrame::GameFrame(App& app, QWidget& window, const GameInfo& game, FrameGame& board)
    : OpeningTimer(app.clock(), frameLayout(game).openingMs, [this] {
          OpeningTimer.stop();
          TimerStartup.start();
      }),
      TimerStartup(app.clock(), StartupMs, [this] { OpeningSequence(); }),
      Timer3(app.clock(), frameLayout(game).playersCancelledMs, [this] {
          // Stopping first makes this one-shot, so the menu is asked for only once per cancelled
          // set-up.
          Timer3.stop();
          ReturnToMenu();
      }),
      app_(app),
      window_(window),
      game_(board),
      layout_(frameLayout(game))
{
    // The panel must exist before buildViewer and buildBar, because they parent every widget to
    // Background.
    Background = makeGameScreen(app_, window_, game, layout_.panelHeight);
    buildViewer();
    buildBar();
    // Only layouts with a turnLabel create PlayerName. In the others it stays nullptr, which
    // clearTurn checks for.
    if (layout_.turnLabel) {
        PlayerName = makeLabel(Background, {}, layout_.turnLabel->x(), layout_.turnLabel->y(), 0, 0, comicFont(14.25));
        PlayerName->hide();
    }
    // Every key pressed in the window goes first to the game's previewKey.
    new KeyPreview(window_, [this](QKeyEvent& key) { return game_.previewKey(key); });
}

SharedState& GameFrame::state() const
{
    return app_.state();
}

// Bar button n: CommandN, or "Otra vez" for ReplayButton.
QPushButton* GameFrame::barButton(int n)
{
    const QRect place = n == ReplayButton ? layout_.replay : layout_.command(n);
    QPushButton* made = makeCommandButton(Background, QString::fromUtf8(caption(n).text),
                                          QString::fromUtf8(caption(n).toolTip), place);
    // Every button starts hidden. showBar later decides which ones appear.
    made->hide();
    return made;
}

void GameFrame::buildBar()
{
    Command1 = barButton(1);
    Command2 = barButton(2);
    Command3 = barButton(3);
    Command4 = barButton(4);
    Command5 = barButton(5);
    Command6 = barButton(6);
    Command7 = barButton(7);
    Command8 = barButton(8);
    Command9 = barButton(9);
    Replay = barButton(ReplayButton);

    connect(Command1, &QPushButton::clicked, this, [this] { startClicked(); });
    connect(Command2, &QPushButton::clicked, this, [this] { stop(); });
    connect(Command3, &QPushButton::clicked, this, [this] { changePlayers(); });
    connect(Command4, &QPushButton::clicked, this, [this] { changeWordsClicked(); });
    // After the options dialog, the game adapts to the new options first, then "Comenzar" gets the
    // focus back if it is shown.
    connect(Command5, &QPushButton::clicked, this, [this] {
        app_.openOptions();
        game_.afterOptions();
        afterSetUp();
    });
    connect(Command6, &QPushButton::clicked, this, [this] { seeWordsClicked(); });
    connect(Command7, &QPushButton::clicked, this, [this] { app_.openHelp(); });
    connect(Command8, &QPushButton::clicked, this, [this] { ReturnToMenu(); });
    connect(Command9, &QPushButton::clicked, this, [this] { nextClicked(); });
    connect(Replay, &QPushButton::clicked, this, [this] { replayWord(); });
}

void GameFrame::buildViewer()
{
    ViewerFrame = new QLabel(Background);
    ViewerFrame->setGeometry(QRect(layout_.viewerPicture, ViewerFrameSize));
    giveBorder(*ViewerFrame);
    ViewerImage = new QLabel(ViewerFrame);
    // A board viewer, as in the fourth column's layout, is visible from the start. Otherwise the
    // frame and the word label appear only when the viewer is opened.
    ViewerFrame->setVisible(layout_.viewerIsBoard);

    ViewerWord = new ClickLabel(Background);
    ViewerWord->setGeometry(layout_.viewerWord);
    giveBorder(*ViewerWord);
    ViewerWord->setAlignment(Qt::AlignCenter);
    ViewerWord->setFont(comicFont(21.75));
    ViewerWord->setVisible(layout_.viewerIsBoard);
    // A click repeats the word only while the viewer is on and showing a word. A board viewer's
    // label is also visible outside the viewer, and clicks on it there do nothing.
    ViewerWord->onClick = [this] {
        if (ViewerMode && ShownWord >= 0)
            replayWord();
    };
}

// --- The bar ---------------------------------------------------------------

void GameFrame::showBar(BarState barState)
{
    // Stopped shows the seven set-up and exit buttons and hides "Parar". Playing shows only
    // "Parar". ViewingWords shows "Parar" and "Siguiente", the viewer's Command2 and Command9.
    const bool stopped = barState == BarState::Stopped;
    for (QPushButton* button : {Command1, Command3, Command4, Command5, Command6, Command7, Command8})
        button->setVisible(stopped);
    Command2->setVisible(!stopped);
    Command9->setVisible(barState == BarState::ViewingWords);
    Replay->hide();  // the viewer shows it with its first word
}

void GameFrame::showStopButton(bool shown)
{
    Command2->setVisible(shown);
}

void GameFrame::stop()
{
    // The timers stop before the game's StopAction, so no pending tick can act on a game that has
    // already stopped.
    Timer3.stop();
    gameTimers_.stopAll();
    game_.StopAction();
    showStopped();
}

void GameFrame::showStopped()
{
    showBar(BarState::Stopped);
    clearTurn();
    ViewerMode = false;
    // A board viewer keeps its frame and only loses its word. Any other viewer is hidden
    // completely.
    if (layout_.viewerIsBoard) {
        ViewerWord->clear();
    } else {
        ViewerWord->hide();
        ViewerFrame->hide();
    }
    game_.showBoard(true);
    // Only now that "Comenzar" is shown can it take the focus, so that Enter
    // and Space start the next game at once.
    Command1->setFocus();
}

void GameFrame::startClicked()
{
    if (state().Words[0].isEmpty()) {
        // No topic yet: the chooser opens instead, and "Comenzar" starts the
        // game once a topic is loaded.
        app_.askForTopic();
        // The chooser has closed. "Comenzar" gets the focus if it is still shown.
        afterSetUp();
        return;
    }
    showBar(BarState::Playing);
    game_.StartAction();
}

void GameFrame::changeWordsClicked()
{
    app_.askForTopic();
    if (state().Words[0].isEmpty())  // the chosen file could not be used
        ReturnToMenu();
    else
        afterSetUp();
}

void GameFrame::afterSetUp()
{
    if (Command1->isVisible())
        Command1->setFocus();
}

// --- Opening and the way back ------------------------------------------------

// The player set-up; false when it was cancelled while the players were
// incomplete, and Timer3 is to bring the menu back a moment later.
bool GameFrame::askForPlayers()
{
    SharedState& s = state();
    // Reset before the dialog, so a value left over from an earlier set-up is never read below.
    s.PlayersCancelled = false;
    app_.openDialog(app_.getNames());
    // Runs whether the dialog was confirmed or cancelled, before the cancel check.
    game_.afterPlayerSetUp();
    // The menu comes back from Timer3's tick, playersCancelledMs later (20 ms, or 300 ms in the
    // third layout), not from inside this call.
    if (s.PlayersCancelled)
        Timer3.start();
    return !s.PlayersCancelled;
}

void GameFrame::changePlayers()
{
    if (askForPlayers())
        afterSetUp();
}

void GameFrame::OpeningSequence()
{
    // Stops the timer that called this, so the opening runs once.
    TimerStartup.stop();
    window_.unsetCursor();
    SharedState& s = state();
    s.PlayersCancelled = false;
    if (!playersComplete(s)) {
        app_.getNames().prepareForOpening();
        // If the set-up is cancelled, Timer3 is already running and will bring the menu back; the
        // opening just ends here.
        if (!askForPlayers())
            return;
    }
    // The topic is asked for only when none is loaded. With a topic already loaded, the flag stays
    // false and the opening goes on.
    s.TopicCancelled = false;
    game_.openingPlayersKnown();
    if (s.Words[0].isEmpty())
        app_.askForTopic();
    if (s.TopicCancelled) {
        ReturnToMenu();
        return;
    }
    game_.openingDone();
    // The opening ends like any stop: the bar is stopped, the board is shown and "Comenzar" has
    // the focus.
    stop();
}

void GameFrame::ReturnToMenu()
{
    app_.ReturnToMenu(window_);
}

// --- The word viewer ---------------------------------------------------------

void GameFrame::seeWordsClicked()
{
    showBar(BarState::ViewingWords);
    game_.showBoard(false);
    ViewerFrame->show();
    ViewerWord->show();
    // -1 so that ShowNextWord's pre-increment shows word 0 first.
    ShownWord = -1;
    ViewerMode = true;
    Command9->setFocus();
    ShowNextWord();
}

void GameFrame::nextClicked()
{
    // While a word remains, the click shows it. With WordCount 9, eight clicks show words 1..8,
    // and the ninth click, on "Terminar" with ShownWord 8, stops the viewer.
    if (ShownWord + 1 != state().WordCount) {
        ShowNextWord();
        return;
    }
    // The caption goes back to "Siguiente", so the next viewer begins with it, since ShowNextWord
    // only sets "Terminar" on the last word.
    Command9->hide();
    Command9->setText(QString::fromUtf8(caption(9).text));
    Command9->setToolTip(QString::fromUtf8(caption(9).toolTip));
    stop();
}

void GameFrame::ShowNextWord()
{
    const int i = ++ShownWord;
    showWord(*ViewerWord, i);
    showPicture(*ViewerImage, i);
    playWord(i);
    Replay->show();
    const bool last = i == state().WordCount - 1;
    Command9->setText(last ? "Terminar" : QString::fromUtf8(caption(9).text));
    Command9->setToolTip(last ? " Finish " : QString::fromUtf8(caption(9).toolTip));
    Command9->setFocus();
}

void GameFrame::showWord(QLabel& label, int i, const WordSizeTable& sizes)
{
    const SharedState& s = state();
    // Capitals mode shows the word's WordsUpper form.
    const QString& word = s.CapitalLetters ? s.WordsUpper[i] : s.Words[i];
    // wordFontSize picks the point size by length, and showFitted may make it smaller still.
    showFitted(label, word, comicFont(wordFontSize(word, s.CapitalLetters, sizes)));
}

void GameFrame::showPicture(QLabel& image, int i)
{
    showImage(image, picture(wordPicturePath(state(), i)));
    // Set after showImage, because showImage clears the accessible name.
    image.setAccessibleName(state().Words[i]);  // what a screen reader says of it
}

void GameFrame::showImage(QLabel& image, const QImage& shown)
{
    // The picture store has already made a larger picture (a teacher's own,
    // say) fit the frame.
    image.setPixmap(QPixmap::fromImage(shown));
    // Cleared so that a picture shown without a word, such as a question mark, keeps no name from
    // the word before.
    image.setAccessibleName({});
    // Sized by device-independent pixels. For example, a 500 x 360 image at ratio 2 is 250 x 180,
    // so it is placed at ((252-250)/2, (182-180)/2) = (1, 1).
    const QSize size = shown.deviceIndependentSize().toSize();  // a sharper picture has more pixels
    image.setGeometry((ViewerFrameSize.width() - size.width()) / 2, (ViewerFrameSize.height() - size.height()) / 2,
                      size.width(), size.height());
}

QImage GameFrame::picture(const QString& path)
{
    const QImage image = app_.pictures().picture(path);
    // A null image becomes a placeholder of PictureArea size, which centres inside the frame's
    // border.
    return image.isNull() ? placeholderPicture(PictureArea) : image;
}

void GameFrame::playWord(int i)
{
    // MediaPath is set and lastWord_ recorded before replayWord plays, so the first playing and
    // any "Otra vez" say the same word.
    state().MediaPath = wordSoundMedia(state(), i);
    lastWord_ = i;
    replayWord();
}

void GameFrame::replayWord()
{
    // Before the first playWord, lastWord_ is -1 and "Otra vez" says nothing.
    if (lastWord_ >= 0)
        app_.sound().PlayWord(lastWord_);
}

// --- Turn label and winner ---------------------------------------------------

void GameFrame::showTurn()
{
    const SharedState& s = state();
    PlayerName->setText("Jugador: " + playerName(s, s.CurrentPlayer));
    setTextColour(PlayerName, playerColour(s.CurrentPlayer));
    PlayerName->adjustSize();
    PlayerName->show();
}

void GameFrame::clearTurn()
{
    // Called on every stop, even in games that have no turn label.
    if (!PlayerName)
        return;
    PlayerName->clear();
    PlayerName->hide();
}

CardLine GameFrame::winnerLine(int player) const
{
    const QString& name = playerName(state(), player);
    return {name + " gana!", winsToolTip(name), playerColour(player)};
}

GameResult GameFrame::winnerResult(int player) const
{
    const bool computerWon = isComputer(playerName(state(), player));
    return {{}, winnerLine(player), computerWon ? "laugh.wav" : "success.wav"};
}

void GameFrame::awaitMove(Timer& computerMove)
{
    // For the computer, the move comes from computerMove's tick. For a person, InputReady lets the
    // board take clicks.
    if (computerToMove(state()))
        computerMove.start();
    else
        state().InputReady = true;
}

void GameFrame::announce(const GameResult& result, int top, std::optional<int> left)
{
    // The end sound starts before the card appears, and stop runs only after showModal returns.
    app_.PlayEffectIfOn(result.sound);
    WinGame& card = app_.winGame();
    card.setLines(result.verdict, result.winner);
    card.placeOver(*Background, left, top);
    app_.showModal(card);
    stop();
}
