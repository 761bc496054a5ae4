// SPDX-License-Identifier: GPL-3.0-or-later
// The frame on its own, under a game that is nothing but the frame and
// records what the frame asks of it: the four games' layouts, the three ways
// an opening goes, the hooks, and what the frame does with keys and clicks.
#include "GameFixture.h"
#include "core/Games.h"
#include "core/Players.h"
#include "games/frame/ClickLabel.h"
#include "games/frame/GameFrame.h"

#include "app/Look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>

namespace {

class FakeGame : public QWidget, private FrameGame {
public:
    FakeGame(App& app, Game game)
        : frame(app, *this, gameInfo(game), *this), Ticking(app.clock(), 10000, [this] { calls << "tick"; })
    {
        frame.ownTimers({&Ticking});
    }
    GameFrame frame;
    Timer Ticking;  // handed to the frame, running from "Comenzar" on
    QStringList calls;

private:
    void StartAction() override
    {
        calls << "StartAction";
        Ticking.start();
    }
    void StopAction() override { calls << (Ticking.isActive() ? "StopAction, timer running" : "StopAction"); }
    void showBoard(bool shown) override { calls << (shown ? "board shown" : "board hidden"); }
    void afterOptions() override { calls << "afterOptions"; }
    void afterPlayerSetUp() override { calls << "afterPlayerSetUp"; }
    void openingPlayersKnown() override { calls << "openingPlayersKnown"; }
    void openingDone() override { calls << "openingDone"; }
};

}  // namespace

class TestFrameGame : public QObject {
    Q_OBJECT
private slots:
    void init() { t_ = std::make_unique<TestApp>(fixture_.folder()); }
    void cleanup()
    {
        game_.reset();  // before the clock its timers run on
        t_.reset();
    }
    void layoutOfEachGame_data();
    void layoutOfEachGame();
    void opening_data();
    void opening();
    void stopOwnsTheFramesPart();
    void optionsHook();
    void enterPressesTheFocusedButton();
    void comenzarHasTheFocusWhenStopped();
    void longWordsFitTheirLabels();
    void secondHalfOfADoubleClickIsNoClick();

private:
    // The game's window opened as the menu opens it, its opening run.
    FakeGame& open(Game game)
    {
        game_ = std::make_unique<FakeGame>(t_->app, game);
        t_->state().CurrentGame = game;
        game_->frame.openingTimer().start();
        game_->show();
        t_->clock.advance(600);
        return *game_;
    }

    GameFixture fixture_;
    std::unique_ptr<TestApp> t_;
    std::unique_ptr<FakeGame> game_;
};

void TestFrameGame::layoutOfEachGame_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QRect>("seeWords");
    QTest::addColumn<QRect>("replay");
    QTest::addColumn<int>("panelHeight");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("turnLabel");
    QTest::newRow("¡Burro!") << Game::Snap << QRect(410, 464, 125, 41) << QRect(368, 592, 209, 41)
                             << QRect(410, 592, 125, 41) << 667 << QColor(0xFF, 0xC0, 0xC0) << false;
    QTest::newRow("Juego de memoria") << Game::Memory << QRect(406, 480, 125, 41) << QRect(368, 616, 201, 41)
                                      << QRect(406, 528, 125, 41) << 687 << QColor(0xC0, 0xFF, 0xC0) << true;
    QTest::newRow("Tres en raya") << Game::Connections << QRect(404, 464, 125, 41) << QRect(368, 592, 201, 41)
                                  << QRect(404, 528, 125, 41) << 687 << QColor(0xFF, 0xFF, 0xC0) << true;
    QTest::newRow("Juego de adivinanzas") << Game::Guessing << QRect(410, 480, 125, 41) << QRect(376, 600, 201, 41)
                                          << QRect(410, 480, 125, 41) << 687 << QColor(0xFF, 0xE0, 0xC0) << true;
}

void TestFrameGame::layoutOfEachGame()
{
    QFETCH(Game, game);
    QFETCH(QRect, start);
    QFETCH(QRect, seeWords);
    QFETCH(QRect, replay);
    QFETCH(int, panelHeight);
    QFETCH(QColor, colour);
    QFETCH(bool, turnLabel);
    setPlayersAndTopic(*t_, "Ana", "Bea");
    t_->state().PlayerAKey = 'A';
    t_->state().PlayerBKey = 'L';
    FakeGame& g = open(game);
    const GameFrame& f = g.frame;
    QCOMPARE(g.windowTitle(), QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE(f.Command1->geometry(), start);
    QCOMPARE(f.Command6->geometry(), seeWords);
    QCOMPARE(f.Replay->geometry(), replay);
    QCOMPARE(f.Background->height(), panelHeight);
    QCOMPARE(f.Background->palette().color(QPalette::Window), colour);
    QCOMPARE(f.PlayerName != nullptr, turnLabel);
    QVERIFY(f.Command1->isVisible() && !f.Command2->isVisible());
    // The outer size counts the window's frame (the offscreen platform draws
    // one too), and the window cannot be made smaller than that.
    QCOMPARE(g.frameGeometry().size(), QSize(934, 704));
    QCOMPARE(g.minimumSize(), g.size());
}

void TestFrameGame::opening_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<bool>("playersSet");
    QTest::addColumn<bool>("topicSet");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QStringList>("calls");
    const QStringList end{"openingPlayersKnown", "openingDone", "StopAction", "board shown"};
    QTest::newRow("nothing set") << Game::Memory << false << false << QStringList{"GetNames", "GetWords"}
                                 << QStringList{"afterPlayerSetUp"} + end;
    QTest::newRow("players set, no topic") << Game::Guessing << true << false << QStringList{"GetWords"} << end;
    QTest::newRow("both set") << Game::Connections << true << true << QStringList{} << end;
    QTest::newRow("snap without keys") << Game::Snap << true << true << QStringList{"GetNames"}
                                       << QStringList{"afterPlayerSetUp"} + end;
}

void TestFrameGame::opening()
{
    QFETCH(Game, game);
    QFETCH(bool, playersSet);
    QFETCH(bool, topicSet);
    QFETCH(QStringList, dialogs);
    QFETCH(QStringList, calls);
    if (topicSet)
        setPlayersAndTopic(*t_, "Ana", "Bea");
    if (playersSet) {
        t_->state().PlayerAName = "Ana";
        t_->state().PlayerBName = "Bea";
    }
    for (const QString& dialog : dialogs) {
        if (dialog == "GetWords") {
            answerTopic(*t_);
        } else if (game == Game::Snap) {
            t_->modal.respond([this](QDialog&) {
                GetNames& names = t_->app.getNames();
                QTest::keyClicks(names.TextBox[2], "a");
                QTest::keyClicks(names.TextBox[3], "l");
                QTest::mouseClick(names.Command1, Qt::LeftButton);
            });
        } else {
            answerNames(*t_, "Ana", "Bea");
        }
    }
    FakeGame& g = open(game);
    QCOMPARE(t_->modal.shown, dialogs);
    QCOMPARE(g.calls, calls);
    QVERIFY(g.frame.Command1->isVisible());
}

void TestFrameGame::stopOwnsTheFramesPart()
{
    setPlayersAndTopic(*t_, "Ana", "Bea");
    FakeGame& g = open(Game::Memory);
    g.calls.clear();
    QTest::mouseClick(g.frame.Command1, Qt::LeftButton);
    QVERIFY(g.frame.Command2->isVisible() && !g.frame.Command1->isVisible());
    t_->state().CurrentPlayer = PlayerB;
    g.frame.showTurn();
    g.frame.Timer3.start();
    QTest::mouseClick(g.frame.Command2, Qt::LeftButton);
    // The game's timers are stopped before its own part of the stop.
    QCOMPARE(g.calls, (QStringList{"StartAction", "StopAction", "board shown"}));
    t_->clock.advance(20000);
    QCOMPARE(g.calls.last(), "board shown");
    QVERIFY(!g.frame.Timer3.isActive());
    QVERIFY(g.frame.Command1->isVisible() && !g.frame.Command2->isVisible());
    QVERIFY(!g.frame.PlayerName->isVisible());
}

void TestFrameGame::optionsHook()
{
    setPlayersAndTopic(*t_, "Ana", "Bea");
    FakeGame& g = open(Game::Connections);
    g.calls.clear();
    t_->modal.respond([](QDialog& dialog) { clickButton(dialog, "OK"); });
    QTest::mouseClick(g.frame.Command5, Qt::LeftButton);
    QCOMPARE(t_->modal.shown, QStringList{"Options"});
    QCOMPARE(g.calls, QStringList{"afterOptions"});
}

void TestFrameGame::enterPressesTheFocusedButton()
{
    setPlayersAndTopic(*t_, "Ana", "Bea");
    FakeGame& g = open(Game::Memory);
    g.calls.clear();
    g.frame.Command1->setFocus();
    QTest::keyClick(g.frame.Command1, Qt::Key_Return);
    QCOMPARE(g.calls, QStringList{"StartAction"});
    g.frame.Command2->setFocus();
    QTest::keyClick(g.frame.Command2, Qt::Key_Enter);
    QCOMPARE(g.calls.last(), "board shown");
    QVERIFY(g.frame.Command1->isVisible());
}

// After the opening and after every stop "Comenzar" has the focus, so that
// Return or Space starts the next game without a Tab first. The game's own
// stop runs while "Comenzar" is still hidden: a focus given there is lost.
void TestFrameGame::comenzarHasTheFocusWhenStopped()
{
    setPlayersAndTopic(*t_, "Ana", "Bea");
    FakeGame& g = open(Game::Memory);
    QApplication::setActiveWindow(&g);
    QCOMPARE(QApplication::focusWidget(), g.frame.Command1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(g.frame.Command2->isVisible());
    g.frame.Command2->setFocus();
    QTest::keyClick(g.frame.Command2, Qt::Key_Space);  // as the end of a game stops it
    QCOMPARE(QApplication::focusWidget(), g.frame.Command1);
    g.calls.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(g.calls, QStringList{"StartAction"});
}

// A teacher's word of 38 letters is shown whole, in smaller letters, in
// every word label the frame fills; a short word keeps its size.
void TestFrameGame::longWordsFitTheirLabels()
{
    setPlayersAndTopic(*t_, "Ana", "Bea");
    FakeGame& g = open(Game::Connections);
    QLabel square(g.frame.Background);
    square.setGeometry(0, 0, 246, 33);  // a word of "Tres en raya"
    giveBorder(square);
    t_->state().Words[0] = "el desoxirribonucleico de los pingüinos";
    for (QLabel* label : {static_cast<QLabel*>(g.frame.ViewerWord), &square}) {
        g.frame.showWord(*label, 0);
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width());
    }
    g.frame.showWord(*g.frame.ViewerWord, 1);
    QCOMPARE(g.frame.ViewerWord->font().pixelSize(), comicFont(22).pixelSize());
}

void TestFrameGame::secondHalfOfADoubleClickIsNoClick()
{
    ClickLabel card;
    card.resize(100, 50);
    int clicks = 0;
    card.onClick = [&clicks] { ++clicks; };
    // The first click of a double-click, which pressed a button above the
    // card before it went, then the second: a double-click and a release.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(10, 10), card.mapToGlobal(QPointF(10, 10)),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&card, &doubleClick);
    QTest::mouseRelease(&card, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks, 0);
    QTest::mouseClick(&card, Qt::LeftButton);
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(TestFrameGame)
#include "test_frame_game.moc"
