// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoloFrame.h"

#include "app/App.h"
#include "app/Look.h"
#include "core/OwnTopics.h"
#include "dialogs/WinGame.h"
#include "games/GameScreen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

constexpr int OpeningMs = 20;
constexpr int PlayAreaHeight = 687;
constexpr int SoloGames = 3;

// The five buttons every one-player window has, as a table: one column per
// game, in the order of the game table ("Millonario", "Juego del ahorcado",
// "Rompecabezas"). An empty tool-tip means none. Buttons that share a place
// are never shown together.
struct CommandRow {
    const char* caption;
    std::array<const char*, SoloGames> toolTip;
    std::array<QRect, SoloGames> place;
};
constexpr QSize Small(125, 41);
constexpr QSize Wide(185, 41);
const CommandRow Start{"Comenzar", {" Start ", " Start ", " Start "},
                       {QRect({410, 472}, Small), QRect({400, 480}, Small), QRect({410, 472}, Small)}};
const CommandRow Stop{"Parar", {" Stop ", " Stop ", " Stop "},
                      {QRect({410, 536}, Small), QRect({400, 536}, Small), QRect({410, 576}, Small)}};
const CommandRow Notes{"Notas", {" Notes", "", " Notes "},
                       {QRect({168, 536}, Wide), QRect({152, 536}, Wide), QRect({168, 536}, Wide)}};
const CommandRow Choices{"Opciones", {" Options ", "", " Options "},
                         {QRect({380, 536}, Wide), QRect({372, 536}, Wide), QRect({380, 536}, Wide)}};
const CommandRow Leave{"Menú", {" Menu ", "", ""},
                      {QRect({592, 536}, Wide), QRect({592, 536}, Wide), QRect({592, 536}, Wide)}};

}  // namespace

SoloFrame::SoloFrame(App& app, QWidget& window, Game game, SoloGame& solo)
    : Timer1(app.clock(), OpeningMs, [this] { reset(); }), app_(app), window_(window), game_(solo)
{
    Background = makeGameScreen(app, window, game, PlayAreaHeight);
    buildButtons(game);
    // The key preview: every key pressed in the window passes here before
    // the control with the focus sees it.
    qApp->installEventFilter(this);
}

SharedState& SoloFrame::state() const
{
    return app_.state();
}

void SoloFrame::buildButtons(Game game)
{
    const int g = numberOf(game) - numberOf(Game::Millionaire);
    Q_ASSERT(g >= 0 && g < SoloGames);
    auto make = [this, g](const CommandRow& row) {
        return makeCommandButton(Background, QString::fromUtf8(row.caption), QString::fromUtf8(row.toolTip[g]),
                                 row.place[g]);
    };
    Command1 = make(Start);
    Command2 = make(Stop);
    Command7 = make(Notes);
    Command5 = make(Choices);
    Command8 = make(Leave);

    connect(Command1, &QPushButton::clicked, this, [this] { startClicked(); });
    connect(Command2, &QPushButton::clicked, this, [this] { reset(); });
    connect(Command5, &QPushButton::clicked, this, [this] {
        app_.openOptions();
        game_.optionsClosed();
    });
    connect(Command7, &QPushButton::clicked, this, [this] {
        app_.openHelp();
        Command1->setFocus();
    });
    connect(Command8, &QPushButton::clicked, this, [this] { ReturnToMenu(); });
}

bool SoloFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A key goes to the control with the focus first, and from there on to
    // its parents: only that first delivery is previewed.
    if (event->type() == QEvent::KeyPress && window_.isVisible()) {
        QWidget* keyTarget = window_.focusWidget() ? window_.focusWidget() : &window_;
        if (watched == keyTarget && game_.previewKey(*static_cast<QKeyEvent*>(event)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- Buttons -----------------------------------------------------------------

void SoloFrame::showIdle(bool idle)
{
    for (QPushButton* button : {Command1, Command5, Command7, Command8})
        button->setVisible(idle);
    Command2->setVisible(!idle);
}

void SoloFrame::reset()
{
    Timer1.stop();
    state().InputReady = false;
    game_.Reset();
    showIdle(true);
    Command1->setFocus();
}

void SoloFrame::startClicked()
{
    showIdle(false);
    // The keys belong to the game now, not to "Parar" that came up in the
    // place of "Comenzar".
    Background->setFocus();
    game_.Start();
}

// --- Topics and the way back ---------------------------------------------------

bool SoloFrame::loadRandomTopic()
{
    keepSetChosenBefore();
    if (state().UseOwnTopics && loadOwnTopic())
        return true;
    SharedState& s = state();
    s.OwnFiles = false;
    while (const std::optional<int> t = drawTopicUnlike(app_.random(), LastTopic, unusable_)) {
        s.TopicTitle = TopicTitleOf(*t);
        if (app_.wordSets().tryBuiltInSet() && topicUsable()) {
            LastTopic = *t;
            return true;
        }
        unusable_.set(*t);
    }
    reset();
    app_.tell(QStringLiteral("No other topic of the word list %1 could be loaded with all its pictures.")
                  .arg(s.AppFolder + MasterListName));
    ReturnToMenu();
    return false;
}

bool SoloFrame::loadOwnTopic()
{
    SharedState& s = state();
    const QList<OwnTopic> topics = listOwnTopics(app_.ownTopicsFolder());
    int last = -1;
    for (int k = 0; k < topics.size(); ++k)
        if (topics[k].stem == LastOwnTopic)
            last = k;
    QList<int> unusable;
    while (const std::optional<int> k = drawOwnTopicUnlike(app_.random(), static_cast<int>(topics.size()), last, unusable)) {
        s.WordFilePath = topics[*k].wordFile;
        if (app_.wordSets().tryUserSet()) {
            LastOwnTopic = topics[*k].stem;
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
    if (std::exchange(drawnSinceOpened_, true))
        return;
    const SharedState& s = state();
    if (s.OwnFiles && !s.Words[0].isEmpty())
        setChosenBefore_ = s;
    else
        setChosenBefore_.reset();
}

bool SoloFrame::topicUsable()
{
    for (int i = 0; i < state().WordCount; ++i)
        if (app_.pictures().picture(wordPicturePath(state(), i)).isNull())
            return false;
    return true;
}

void SoloFrame::showResult(const CardLine& praise, const CardLine& result, QPoint at)
{
    WinGame& card = app_.winGame();
    card.setLines(praise, result);
    const QPoint place = Background->mapToGlobal(at);
    card.move(place.x() - card.frameGeometry().width() / 2, place.y());
    app_.showModal(card);
}

void SoloFrame::ReturnToMenu()
{
    SharedState& s = state();
    if (drawnSinceOpened_ && setChosenBefore_)
        s.takeWordSet(*setChosenBefore_);
    else if (drawnSinceOpened_ || !s.OwnFiles)
        s.Words[0].clear();  // the next picture-word game asks for a topic
    drawnSinceOpened_ = false;
    setChosenBefore_.reset();
    s.TopicIndex = -1;
    app_.ReturnToMenu(window_);
}
