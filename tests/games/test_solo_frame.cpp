// SPDX-License-Identifier: GPL-3.0-or-later
// The part the three one-player windows share, on a stand-in game: the
// window, its buttons, the key preview, the draw of a topic and the way back.
#include "core/Topics.h"
#include "games/solo/SoloFrame.h"
#include "menu/Menu.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A one-player game that only records what its frame asks of it.
class FakeSolo : public QWidget, public GameHooks {
public:
    // The frame gets this object both as its window and as the GameHooks it calls back. Ticking
    // runs every 10000 ms on the app's clock and logs "tick".
    FakeSolo(App& app, Game game)
        : frame(app, *this, gameInfo(game), *this), Ticking(app.clock(), 10000, [this] { calls << "tick"; })
    {
        // Handing Ticking to the frame lets the frame stop it. StopAction logging no "timer
        // running" shows it was stopped first.
        frame.ownTimers({&Ticking});
    }

    void StopAction() override { calls << (Ticking.isActive() ? "StopAction, timer running" : "StopAction"); }
    void StartAction() override
    {
        calls << "StartAction";
        Ticking.start();
    }
    // Returning true uses the key up, so it goes no further. Only X does this here.
    bool previewKey(QKeyEvent& key) override
    {
        // QKeySequence names the key, giving entries such as "key Space", "key X" or "key A".
        calls << "key " + QKeySequence(key.key()).toString();
        return key.key() == Qt::Key_X;  // x is used up, every other key goes on
    }
    void afterOptions() override { calls << "afterOptions"; }

    SoloFrame frame;
    Timer Ticking;  // handed to the frame, running from "Comenzar" on
    // Every hook call in order, compared whole by the tests.
    QStringList calls;
};

// A program folder whose master list holds topics 1 and 2 only; the
// picture of word 5 of topic 2 is missing.
class TwoTopics {
public:
    // Writes one list line per topic: its title, its stem and nine words a to i. Pictures are
    // saved as Pictures/t1/t10.jpg to t18.jpg, with t2/t25.jpg skipped for topic 2.
    TwoTopics()
    {
        QDir root(dir_.path());
        QFile list(root.filePath("Words_s.txt"));
        // Every test here depends on this list, so a failed write ends the run.
        if (!list.open(QIODevice::WriteOnly))
            qFatal("cannot write the word list");
        for (int t : {1, 2}) {
            const QString stem = QString("t%1").arg(t);
            root.mkpath("Pictures/" + stem);
            list.write((TopicTitleOf(t) + ',' + stem + ",a,b,c,d,e,f,g,h,i\n").toUtf8());
            // One 250 × 180 yellow picture, saved under every name.
            QImage picture(250, 180, QImage::Format_RGB32);
            picture.fill(Qt::yellow);
            for (int i = 0; i < 9; ++i)
                if (t == 1 || i != 5)
                    picture.save(root.filePath(QString("Pictures/%1/%1%2.jpg").arg(stem).arg(i)), "JPG");
        }
    }
    QString folder() const { return dir_.path(); }

private:
    // topics_ lives as long as the test object, so all test functions share this folder. Any test
    // that changes it must put it back.
    QTemporaryDir dir_;
};

}  // namespace

class TestSoloFrame : public QObject {
    Q_OBJECT
private slots:
    // Each test function gets a fresh app and game. The default game is a Millionaire frame.
    void init()
    {
        t_ = std::make_unique<TestApp>(topics_.folder());
        game_ = std::make_unique<FakeSolo>(t_->app, Game::Millionaire);
    }
    // Ticking runs on the app's clock, so the game is destroyed before the app.
    void cleanup()
    {
        game_.reset();
        t_.reset();
    }
    void window_data();
    void window();
    void buttons_data();
    void buttons();
    void idleAndPlaying();
    void notesAndOptions();
    void menuLeavesNoTopicLoaded();
    void keysArePreviewedOnceBeforeTheFocusedControl();
    void closeBoxEndsTheProgram();
    void unusableTopicsAreSkipped();
    void noUsableTopicLeftGoesBackToTheMenu();
    void unreadableListIsTheMessage();

private:
    // Starts the frame's Timer1 as the menu would, then advances 20 ms so the opening tick runs.
    // That tick leaves the frame stopped, with one StopAction logged.
    FakeSolo& opened()
    {
        game_->frame.Timer1.start();
        game_->show();
        t_->clock.advance(20);
        return *game_;
    }

    TwoTopics topics_;
    std::unique_ptr<TestApp> t_;
    std::unique_ptr<FakeSolo> game_;
};

void TestSoloFrame::window_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("colour");
    // Each game keeps its own background colour, tested on both the window and the play area.
    QTest::newRow("Millonario") << Game::Millionaire << "Millonario" << QColor(0x00, 0x00, 0x80);
    QTest::newRow("Juego del ahorcado") << Game::Hangman << "Juego del ahorcado" << QColor(0x00, 0x00, 0x00);
    QTest::newRow("Rompecabezas") << Game::Jigsaw << "Rompecabezas" << QColor(0x00, 0x40, 0x00);
}

void TestSoloFrame::window()
{
    QFETCH(Game, game);
    FakeSolo solo(t_->app, game);
    solo.show();
    QTEST(solo.windowTitle(), "title");
    QTEST(solo.palette().color(QPalette::Window), "colour");
    QTEST(solo.frame.Background->palette().color(QPalette::Window), "colour");
    QCOMPARE(solo.frame.Background->size(), QSize(929, 687));

    // The sizes are outer sizes, title bar and borders included.
    const QSize edges = solo.frameGeometry().size() - solo.size();
    QCOMPARE(solo.frameGeometry().size(), QSize(934, 704));
    // The background keeps its 929 × 687 size while the window resizes.
    solo.resize(QSize(1024, 768) - edges);
    QCOMPARE(solo.frame.Background->pos(), QPoint(42, 32));
    solo.resize(QSize(934, 704) - edges);
    // The negative x shows the 929-wide background is wider than the window's inside at the
    // default size.
    QCOMPARE(solo.frame.Background->pos(), QPoint(-3, 0));
}

// Places and tool tips differ per game. The rows give each as it stands, including empty tips.
void TestSoloFrame::buttons_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Millonario: 1") << Game::Millionaire << 1 << "Comenzar" << " Start " << QRect(410, 472, 125, 41);
    QTest::newRow("Millonario: 2") << Game::Millionaire << 2 << "Parar" << " Stop " << QRect(410, 536, 125, 41);
    QTest::newRow("Millonario: 5") << Game::Millionaire << 5 << "Opciones" << " Options " << QRect(380, 536, 185, 41);
    QTest::newRow("Millonario: 7") << Game::Millionaire << 7 << "Notas" << " Notes" << QRect(168, 536, 185, 41);
    QTest::newRow("Millonario: 8") << Game::Millionaire << 8 << u"Menú"_s << " Menu " << QRect(592, 536, 185, 41);
    QTest::newRow("Juego del ahorcado: 1") << Game::Hangman << 1 << "Comenzar" << " Start " << QRect(400, 480, 125, 41);
    QTest::newRow("Juego del ahorcado: 2") << Game::Hangman << 2 << "Parar" << " Stop " << QRect(400, 536, 125, 41);
    QTest::newRow("Juego del ahorcado: 5") << Game::Hangman << 5 << "Opciones" << "" << QRect(372, 536, 185, 41);
    QTest::newRow("Juego del ahorcado: 7") << Game::Hangman << 7 << "Notas" << "" << QRect(152, 536, 185, 41);
    QTest::newRow("Juego del ahorcado: 8") << Game::Hangman << 8 << u"Menú"_s << "" << QRect(592, 536, 185, 41);
    QTest::newRow("Rompecabezas: 1") << Game::Jigsaw << 1 << "Comenzar" << " Start " << QRect(410, 472, 125, 41);
    QTest::newRow("Rompecabezas: 2") << Game::Jigsaw << 2 << "Parar" << " Stop " << QRect(410, 576, 125, 41);
    QTest::newRow("Rompecabezas: 5") << Game::Jigsaw << 5 << "Opciones" << " Options " << QRect(380, 536, 185, 41);
    QTest::newRow("Rompecabezas: 7") << Game::Jigsaw << 7 << "Notas" << " Notes " << QRect(168, 536, 185, 41);
    QTest::newRow("Rompecabezas: 8") << Game::Jigsaw << 8 << u"Menú"_s << "" << QRect(592, 536, 185, 41);
}

void TestSoloFrame::buttons()
{
    QFETCH(Game, game);
    QFETCH(int, number);
    FakeSolo solo(t_->app, game);
    const SoloFrame& f = solo.frame;
    // Maps a data row's button number to the frame's button.
    const std::map<int, QPushButton*> byNumber{
        {1, f.Command1}, {2, f.Command2}, {5, f.Command5}, {7, f.Command7}, {8, f.Command8}};
    QPushButton* button = byNumber.at(number);
    QTEST(button->text(), "caption");
    QTEST(button->toolTip(), "toolTip");
    QTEST(button->geometry(), "place");
    // Every button shares one colour, whatever the game.
    QCOMPARE(button->palette().color(QPalette::Button), QColor(0x00, 0xC0, 0xC0));
}

void TestSoloFrame::idleAndPlaying()
{
    FakeSolo& solo = opened();
    SoloFrame& f = solo.frame;
    // Stopped means Comenzar, Opciones, Notas and Menú show and Parar hides. Playing is the exact
    // opposite.
    auto idle = [&f] {
        return f.Command1->isVisible() && f.Command5->isVisible() && f.Command7->isVisible()
            && f.Command8->isVisible() && !f.Command2->isVisible();
    };
    auto playing = [&f] {
        return !f.Command1->isVisible() && !f.Command5->isVisible() && !f.Command7->isVisible()
            && !f.Command8->isVisible() && f.Command2->isVisible();
    };
    QVERIFY(!f.Timer1.isActive());
    QVERIFY(idle());
    QCOMPARE(solo.focusWidget(), f.Command1);
    // The opening tick has already run one stop, with focus on Comenzar.
    QCOMPARE(solo.calls, QStringList{"StopAction"});

    QTest::mouseClick(f.Command1, Qt::LeftButton);
    QVERIFY(playing());
    // Set so the check after "Parar" can show that stopping clears it.
    t_->state().InputReady = true;
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    QVERIFY(idle());
    QVERIFY(!t_->state().InputReady);
    QCOMPARE(solo.focusWidget(), f.Command1);
    // The game's timers are stopped before its own part of the stop.
    QCOMPARE(solo.calls, (QStringList{"StopAction", "StartAction", "StopAction"}));
    // Two periods of Ticking: a timer left running would have logged "tick".
    t_->clock.advance(20000);
    QCOMPARE(solo.calls.last(), "StopAction");
}

void TestSoloFrame::notesAndOptions()
{
    FakeSolo& solo = opened();
    std::optional<Game> pageGame;
    // Answers are queued in order, first for Options, then for Help. The Help answer records which
    // game's page was asked for.
    t_->modal.respond([](QDialog& options) { clickButton(options, "OK"); });
    t_->modal.respond([&](QDialog& help) {
        pageGame = t_->state().CurrentGame;
        help.hide();
    });
    t_->state().CurrentGame = Game::Millionaire;
    QTest::mouseClick(solo.frame.Command5, Qt::LeftButton);
    QCOMPARE(solo.calls.last(), "afterOptions");
    // Focus is moved away first, so the check after Notas shows that it goes back to Comenzar.
    solo.frame.Command8->setFocus();
    QTest::mouseClick(solo.frame.Command7, Qt::LeftButton);
    QCOMPARE(t_->modal.shown, (QStringList{"Options", "Help"}));
    QCOMPARE(pageGame, std::optional(Game::Millionaire));
    QCOMPARE(solo.focusWidget(), solo.frame.Command1);
}

void TestSoloFrame::menuLeavesNoTopicLoaded()
{
    SharedState& s = t_->state();
    s.TopicTitle = TopicTitleOf(1);
    // Loads topic 1's words so that leaving can be seen to empty them.
    t_->app.wordSets().LoadBuiltInSet();
    s.TopicIndex = 1;
    s.CurrentGame = Game::Millionaire;
    FakeSolo& solo = opened();
    // The menu must open maximized like the game it replaces.
    solo.setWindowState(Qt::WindowMaximized);
    QTest::mouseClick(solo.frame.Command8, Qt::LeftButton);
    QVERIFY(s.Words[0].isEmpty());
    QCOMPARE(s.TopicIndex, -1);
    QVERIFY(!s.CurrentGame);
    QVERIFY(t_->app.menu().isVisible());
    QVERIFY(t_->app.menu().isMaximized());
    QVERIFY(!solo.isVisible());
}

void TestSoloFrame::keysArePreviewedOnceBeforeTheFocusedControl()
{
    FakeSolo& solo = opened();
    int clicks = 0;
    connect(solo.frame.Command1, &QPushButton::clicked, [&clicks] { ++clicks; });
    QCOMPARE(solo.focusWidget(), solo.frame.Command1);

    // Space reaches the window, then presses the focused button.
    QTest::keyClick(solo.frame.Command1, Qt::Key_Space);
    // mid(1) skips the opening StopAction. Space is previewed once, then clicks the button, which
    // starts play.
    QCOMPARE(solo.calls.mid(1), (QStringList{"key Space", "StartAction"}));
    QCOMPARE(clicks, 1);
    // A key the game uses up never reaches the button.
    solo.frame.Command1->show();
    solo.frame.Command1->setFocus();
    QTest::keyClick(solo.frame.Command1, Qt::Key_X);
    QCOMPARE(solo.calls.last(), "key X");
    // A key the play area passes on to the window is previewed only once.
    solo.frame.Background->setFocus();
    const qsizetype before = solo.calls.size();
    QTest::keyClick(solo.frame.Background, Qt::Key_A);
    QCOMPARE(solo.calls.mid(before), QStringList{"key A"});
}

void TestSoloFrame::closeBoxEndsTheProgram()
{
    FakeSolo& solo = opened();
    solo.close();
    // The close box asks the program to end once.
    QCOMPARE(t_->endRequests, 1);
}

void TestSoloFrame::unusableTopicsAreSkipped()
{
    SharedState& s = t_->state();
    SoloFrame& f = opened().frame;
    s.OwnFiles = true;
    // Topic 0 was used last, 3 is not in the list, 2 lacks a picture.
    t_->random.script = {drawing(0, TopicCount), drawing(3, TopicCount), drawing(2, TopicCount), drawing(1, TopicCount)};
    QVERIFY(f.loadRandomTopic());
    QVERIFY(t_->random.script.empty());
    QCOMPARE(s.TopicTitle, TopicTitleOf(1));
    QCOMPARE(s.TopicStem, "t1");
    // Loading a listed topic turns OwnFiles off.
    QVERIFY(!s.OwnFiles);
    QCOMPARE(f.LastTopic, 1);
    QVERIFY(t_->modal.shown.isEmpty());
}

void TestSoloFrame::noUsableTopicLeftGoesBackToTheMenu()
{
    SharedState& s = t_->state();
    s.CurrentGame = Game::Millionaire;
    FakeSolo& solo = opened();
    QString message;
    t_->modal.respond([&message](QDialog& box) { message = messageText(box); });
    QTest::mouseClick(solo.frame.Command1, Qt::LeftButton);
    // Topic 2 lacks a picture, so with topic 1 used last nothing is usable.
    solo.frame.LastTopic = 1;  // the only usable topic
    QVERIFY(!solo.frame.loadRandomTopic());
    QCOMPARE(t_->modal.shown, QStringList{"QMessageBox"});
    // The message names the word list file.
    QVERIFY2(message.contains("Words_s.txt"), qPrintable(message));
    QCOMPARE(solo.calls.last(), "StopAction");
    QVERIFY(t_->app.menu().isVisible());
    QVERIFY(!solo.isVisible());
    QVERIFY(!s.CurrentGame);
    QVERIFY(s.Words[0].isEmpty());
}

// A word list that cannot be read is named as the fault, not the pictures.
void TestSoloFrame::unreadableListIsTheMessage()
{
    // A directory under the list's name makes the list unreadable.
    const QString list = topics_.folder() + "/Words_s.txt";
    QVERIFY(QFile::rename(list, list + ".aside"));
    QVERIFY(QDir().mkdir(list));
    t_->state().CurrentGame = Game::Millionaire;
    FakeSolo& solo = opened();
    QString message;
    t_->modal.respond([&message](QDialog& box) { message = messageText(box); });
    QTest::mouseClick(solo.frame.Command1, Qt::LeftButton);
    const bool loaded = solo.frame.loadRandomTopic();
    // The list is restored before any check, so a failing check cannot leave the shared folder
    // broken for later tests.
    QVERIFY(QDir().rmdir(list));
    QVERIFY(QFile::rename(list + ".aside", list));
    QVERIFY(!loaded);
    QCOMPARE(message, "The word list " + QDir::toNativeSeparators(list) + " cannot be read.");
}

// Widgets need a full QApplication, unlike the guiless rules test.
QTEST_MAIN(TestSoloFrame)
#include "test_solo_frame.moc"
