// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoloFrame.h"

#include "app/App.h"
#include "app/Look.h"
#include "core/OwnTopics.h"
#include "dialogs/WinGame.h"
#include "games/GameScreen.h"
#include "games/KeyPreview.h"

#include <QPushButton>

namespace {

// Timer1 runs reset this long after it is started.
constexpr int OpeningMs = 20;
constexpr int PlayAreaHeight = 687;

}  // namespace

// Background is made first because buildButtons places every button on it.
SoloFrame::SoloFrame(App& app, QWidget& window, const GameInfo& game, GameHooks& solo)
    : Timer1(app.clock(), OpeningMs, [this] { reset(); }), app_(app), window_(window), game_(solo)
{
    Background = makeGameScreen(app, window, game, PlayAreaHeight);
    buildButtons(soloLayout(game));
    // Keys are passed to the game's previewKey before any control sees them.
    new KeyPreview(window_, [this](QKeyEvent& key) { return game_.previewKey(key); });
}


SharedState& SoloFrame::state() const
{
    return app_.state();
}

void SoloFrame::buildButtons(const SoloLayout& layout)
{
    auto make = [this](const char* caption, const SoloButton& button) {
        // Captions are read as UTF-8, so "Menú" keeps its accent.
        return makeCommandButton(Background, QString::fromUtf8(caption), button.toolTip, button.place);
    };
    Command1 = make("Comenzar", layout.start);
    Command2 = make("Parar", layout.stop);
    Command7 = make("Notas", layout.notes);
    Command5 = make("Opciones", layout.options);
    Command8 = make("Menú", layout.menu);

    connect(Command1, &QPushButton::clicked, this, [this] { startClicked(); });
    // "Parar" goes through reset, which stops every timer and then calls the game's StopAction.
    connect(Command2, &QPushButton::clicked, this, [this] { reset(); });
    connect(Command5, &QPushButton::clicked, this, [this] {
        app_.openOptions();
        // Runs after the options dialog, so the game can re-read settings that may have changed.
        game_.afterOptions();
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        app_.openHelp();
        Command1->setFocus();
    });
    connect(Command8, &QPushButton::clicked, this, [this] { ReturnToMenu(); });
}

// --- Buttons -----------------------------------------------------------------

void SoloFrame::showIdle(bool idle)
{
    // Idle shows "Comenzar", "Opciones", "Notas" and "Menú"; during play only "Parar".
    for (QPushButton* button : {Command1, Command5, Command7, Command8})
        button->setVisible(idle);
    Command2->setVisible(!idle);
}

void SoloFrame::showStopButton(bool shown)
{
    Command2->setVisible(shown);
}

void SoloFrame::reset()
{
    // Timers stop before StopAction, so no tick runs while the game clears its state.
    Timer1.stop();
    gameTimers_.stopAll();
    state().InputReady = false;
    game_.StopAction();
    showIdle(true);
    Command1->setFocus();
}

void SoloFrame::startClicked()
{
    showIdle(false);
    // The keys belong to the game now, not to "Parar" that came up in the
    // place of "Comenzar".
    Background->setFocus();
    game_.StartAction();
}

// --- Topics and the way back ---------------------------------------------------

bool SoloFrame::loadRandomTopic()
{
    // Runs before any load overwrites the shared word set, so a set chosen earlier can still be
    // kept.
    keepSetChosenBefore();
    // Own topics come first; when none loads, the built-in topics are tried.
    if (state().UseOwnTopics && loadOwnTopic())
        return true;
    SharedState& s = state();
    s.OwnFiles = false;
    QString listProblem;  // the word list's own, which no other topic mends
    // Draws until drawTopicUnlike returns none. unusable_ is a member, so a topic that failed once
    // stays skipped on later calls.
    while (const std::optional<int> t = drawTopicUnlike(app_.random(), LastTopic, unusable_)) {
        s.TopicTitle = TopicTitleOf(*t);
        const TopicProblem problem = app_.wordSets().tryBuiltInSet();
        // A topic needs a set that loads without problems and a picture for every word.
        if (problem.isEmpty() && topicUsable()) {
            LastTopic = *t;
            return true;
        }
        // Only a problem with the whole list is kept for the message; a single topic's problem is
        // not.
        if (problem.wholeList)
            listProblem = problem.text;
        unusable_.set(*t);
    }
    // Nothing loaded: reset first, then tell the user and go back to the menu.
    reset();
    app_.tell(!listProblem.isEmpty()
                  ? listProblem
                  : QStringLiteral("No other topic of the word list %1 could be loaded with all its pictures.")
                        .arg(s.AppFolder + MasterListName));
    ReturnToMenu();
    return false;
}

bool SoloFrame::loadOwnTopic()
{
    SharedState& s = state();
    const QList<OwnTopic> topics = listOwnTopics(app_.ownTopicsFolder());
    // last stays -1 when the previous stem is no longer listed; with duplicate stems, the last
    // match wins.
    int last = -1;
    for (int k = 0; k < topics.size(); ++k)
        if (topics[k].stem == LastOwnTopic)
            last = k;
    QList<int> unusable;
    // This list of failed own topics starts empty on every call.
    while (const std::optional<int> k = drawOwnTopicUnlike(app_.random(), static_cast<int>(topics.size()), last, unusable)) {
        s.WordFilePath = topics[*k].wordFile;
        if (app_.wordSets().tryUserSet()) {
            LastOwnTopic = topics[*k].stem;
            // The stem shown as a title, e.g. "my_topic" becomes "my topic".
            s.TopicTitle = QString(LastOwnTopic).replace('_', ' ');
            return true;
        }
        unusable << *k;
    }
    return false;
}

// The first draw after the window opened: a set the teacher loaded through
// "Otros" is kept to be put back.
void SoloFrame::keepSetChosenBefore()
{
    // Only the first call since the window opened goes on; later calls return here.
    if (std::exchange(drawnSinceOpened_, true))
        return;
    const SharedState& s = state();
    // Only a set of own files whose first word is filled is kept.
    if (s.OwnFiles && !s.Words[0].isEmpty())
        setChosenBefore_ = s;
    else
        setChosenBefore_.reset();
}

bool SoloFrame::topicUsable()
{
    // Any missing picture makes the topic unusable; a WordCount of 0 counts as usable.
    for (int i = 0; i < state().WordCount; ++i)
        if (app_.pictures().picture(wordPicturePath(state(), i)).isNull())
            return false;
    return true;
}

void SoloFrame::showResult(const CardLine& praise, const CardLine& result, QPoint at)
{
    WinGame& card = app_.winGame();
    card.setLines(praise, result);
    // Centred horizontally on at.x, with its top at at.y.
    card.placeOver(*Background, at.x() - card.width() / 2, at.y());
    app_.showModal(card);
}

void SoloFrame::ReturnToMenu()
{
    SharedState& s = state();
    // After a draw, a set kept from before is put back.
    if (drawnSinceOpened_ && setChosenBefore_)
        s.takeWordSet(*setChosenBefore_);
    else if (drawnSinceOpened_ || !s.OwnFiles)
        s.Words[0].clear();  // the next picture-word game asks for a topic
    // Cleared so the next opening keeps a fresh set chosen before.
    drawnSinceOpened_ = false;
    setChosenBefore_.reset();
    s.TopicIndex = -1;
    app_.ReturnToMenu(window_);
}
