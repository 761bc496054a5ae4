// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the picture-word games share, on "Juego de memoria": the opening
// from the menu, the bar, the word viewer and the way back.
#include "GameFixture.h"
#include "app/Look.h"
#include "games/frame/ClickLabel.h"
#include "games/frame/Placeholder.h"
#include "games/memory/Memory.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

// Runs the shared frame of the picture-word games under the Memory game, driving it through
// TestApp's fake modal dialogs, clock and sound player.
class TestFrame : public QObject {
    Q_OBJECT
private slots:
    // Each test function, and each data row, gets a fresh TestApp on the fixture's folder, so no
    // state, queued dialog answer or timer carries over.
    void init() { t_ = std::make_unique<TestApp>(fixture_.folder()); }
    void openingSequence_data();
    void openingSequence();
    void bar_data();
    void bar();
    void startWithoutTopicAsksForOne();
    void changeWordsWithNoUsableSetGoesBack();
    void optionsAndNotesOpenTheirDialogs();
    void viewer_data();
    void viewer();
    void windowStateTravelsWithTheGame();
    void panelStaysCentred();
    void closeBoxEndsTheProgram();

private:
    Memory& memory() { return t_->app.game<Memory>(); }
    // Opens the game through the shared helper with the name "Bea" and hands it back stopped, so
    // each test starts where "Comenzar" would begin play.
    Memory& openStopped()
    {
        return ::openStopped<Memory>(*t_, "Bea");
    }
    // The stopped state as the screen shows it: the window and first picture are visible,
    // "Comenzar" (Command1) is shown and "Parar" (Command2) is hidden.
    bool stopped()
    {
        const GameFrame& frame = memory().frame;
        return memory().isVisible() && frame.Command1->isVisible() && !frame.Command2->isVisible()
            && memory().Picture1->isVisible();
    }
    // Counts each time the menu music has been played, so a restart raises this by one.
    int musicPlays() const { return t_->player.fileNames().count("music_s.wav"); }

    GameFixture fixture_;
    // Declared after fixture_, so the app built on the fixture's folder is destroyed before the
    // fixture.
    std::unique_ptr<TestApp> t_;
};

void TestFrame::openingSequence_data()
{
    QTest::addColumn<bool>("playersSet");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<bool>("backAtMenu");
    // Which dialogs each opening shows is the frame's own test; here the
    // whole way from the menu, and the two ways back to it.
    QTest::newRow("nothing set") << false << "names, topic" << QStringList{"GetNames", "GetWords"} << false;
    // No names are set, so GetNames comes first; cancelling it ends the opening before any topic
    // is asked for.
    QTest::newRow("players cancelled") << false << "cancel" << QStringList{"GetNames"} << true;
    // Names are already set, so only the topic chooser appears, and cancelling it returns to the
    // menu.
    QTest::newRow("topic cancelled") << true << "cancel" << QStringList{"GetWords"} << true;
}

void TestFrame::openingSequence()
{
    QFETCH(bool, playersSet);
    QFETCH(QString, answers);
    QFETCH(QStringList, dialogs);
    QFETCH(bool, backAtMenu);
    SharedState& s = t_->state();
    if (!playersSet)
        s.PlayerAName = s.PlayerBName = QString();
    else
        s.PlayerAName = "Ana", s.PlayerBName = "Bea";

    // Starts true, so the check after the opening fails if the names responder never ran.
    bool keyBoxesShown = true;
    if (answers.startsWith("names")) {
        // Reads the key boxes' visibility while the names dialog is still open, then fills in the
        // names that close it.
        t_->modal.respond([&](QDialog&) {
            keyBoxesShown = t_->app.getNames().TextBox[2]->isVisible();
            typeNames(t_->app.getNames(), "Ana", "Bea");
        });
    }
    if (answers.endsWith("topic"))
        answerTopic(*t_);
    // Only the exact "cancel" row cancels; the other rows match by their prefix or suffix.
    if (answers == "cancel")
        cancel(*t_);

    openFromMenu(*t_, Game::Memory);
    QCOMPARE(t_->modal.shown, dialogs);
    // Each dialog is recorded as shown over the Memory window, one entry per dialog.
    QCOMPARE(t_->modal.over, QStringList(dialogs.size(), "Memory"));  // the desktop keeps them over the game
    QVERIFY(t_->modal.unexpected.isEmpty());
    if (answers.startsWith("names"))
        QVERIFY(!keyBoxesShown);  // this game asks for names only
    if (!backAtMenu) {
        QVERIFY(stopped());
        QCOMPARE(s.CurrentGame, std::optional(Game::Memory));
        QCOMPARE(s.PlayerBName, "Bea");
        QCOMPARE(s.Words[0], "el sol");
        return;
    }
    // Only a cancelled names dialog leaves the game window up for a moment; 200 ms is long enough
    // for Timer3 to bring the menu back. A cancelled topic returns at once.
    if (dialogs == QStringList{"GetNames"}) {
        QVERIFY(memory().isVisible());  // Timer3 brings the menu back a moment later
        t_->clock.advance(200);
    }
    QVERIFY(t_->app.menu().isVisible());
    QVERIFY(!memory().isVisible());
    QVERIFY(!s.CurrentGame);
}

void TestFrame::bar_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QRect>("place");
    QTest::newRow("1") << 1 << "Comenzar" << " Start " << QRect(406, 480, 125, 41);
    QTest::newRow("2") << 2 << "Parar" << " Stop " << QRect(406, 592, 125, 41);
    QTest::newRow("3") << 3 << "Cambiar de jugadores" << " Change Players " << QRect(132, 560, 209, 41);
    QTest::newRow("4") << 4 << "Cambiar las palabras" << " Change Words " << QRect(366, 560, 201, 41);
    QTest::newRow("5") << 5 << "Opciones" << " Options " << QRect(592, 560, 209, 41);
    QTest::newRow("6") << 6 << "Ver las palabras" << " See the Words " << QRect(368, 616, 201, 41);
    QTest::newRow("7") << 7 << "Notas" << " Notes " << QRect(128, 616, 209, 41);
    QTest::newRow("8") << 8 << u"Menú"_s << " Menu " << QRect(592, 616, 209, 41);
    QTest::newRow("9") << 9 << "Siguiente" << " Next " << QRect(406, 440, 125, 41);
    QTest::newRow("11") << 11 << "Otra vez" << " Again " << QRect(406, 528, 125, 41);
}

void TestFrame::bar()
{
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(QRect, place);
    Memory& m = openStopped();
    GameFrame& f = m.frame;
    // Indexed by the button's number, with nothing at 0 or 10; for example, row "11" picks
    // f.Replay. The data rows never ask for 0 or 10.
    const std::array<QPushButton*, 12> byNumber{nullptr,      f.Command1, f.Command2, f.Command3, f.Command4, f.Command5,
                                                f.Command6, f.Command7, f.Command8, f.Command9, nullptr,    f.Replay};
    QPushButton* button = byNumber[number];
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->toolTip(), toolTip);
    QCOMPARE(button->geometry(), place);
    QCOMPARE(button->palette().color(QPalette::Button), QColor(0x00, 0xC0, 0xC0));

    // Stopped, Playing, Viewing words.
    const bool inStopped = number != 2 && number < 9;
    QCOMPARE(button->isVisible(), inStopped);
    // While playing, "Parar" is the only button of the bar that is visible.
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    QCOMPARE(button->isVisible(), number == 2);
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    // Stop, then "Ver las palabras": the viewer shows "Parar", "Siguiente" and "Otra vez".
    QTest::mouseClick(f.Command6, Qt::LeftButton);
    QCOMPARE(button->isVisible(), number == 2 || number == 9 || number == 11);
}

void TestFrame::startWithoutTopicAsksForOne()
{
    // The chooser closes with no set loaded, as after a word file it could
    // not use: the game waits, stopped, without a topic.
    t_->state().PlayerAName = "Ana";
    t_->state().PlayerBName = "Bea";
    // Hiding the chooser without choosing leaves no topic loaded.
    t_->modal.respond([](QDialog& chooser) { chooser.hide(); });
    openFromMenu(*t_, Game::Memory);
    QVERIFY(stopped());

    Memory& m = memory();
    answerTopic(*t_);
    QTest::mouseClick(m.frame.Command1, Qt::LeftButton);
    // Pressing "Comenzar" with no topic brings up the chooser again; answering it loads a set but
    // does not start the game.
    QCOMPARE(t_->modal.shown, (QStringList{"GetWords", "GetWords"}));
    QVERIFY(stopped());  // no game yet: "Comenzar" again starts it
    QVERIFY(!m.frame.PlayerName->isVisible());
    QTest::mouseClick(m.frame.Command1, Qt::LeftButton);
    QVERIFY(m.frame.Command2->isVisible());
    QCOMPARE(m.frame.PlayerName->text(), "Jugador: Ana");
}

void TestFrame::changeWordsWithNoUsableSetGoesBack()
{
    Memory& m = openStopped();
    t_->modal.respond([this](QDialog& chooser) {
        // Clearing the first word before the chooser closes is what makes the frame give up and
        // return to the menu.
        t_->state().Words[0].clear();  // what an unusable word file leaves
        chooser.hide();
    });
    QTest::mouseClick(m.frame.Command4, Qt::LeftButton);
    QVERIFY(t_->app.menu().isVisible());
    QVERIFY(!m.isVisible());
    QVERIFY(!t_->state().CurrentGame);
}

void TestFrame::optionsAndNotesOpenTheirDialogs()
{
    Memory& m = openStopped();
    std::optional<Game> gameSeenByHelp;
    // Responders are used in the order the dialogs appear: this one for Options (Command5), the
    // next for Notes (Command7).
    t_->modal.respond([](QDialog& options) { options.hide(); });
    t_->modal.respond([&](QDialog& help) {
        gameSeenByHelp = t_->state().CurrentGame;
        help.hide();
    });
    QTest::mouseClick(m.frame.Command5, Qt::LeftButton);
    QTest::mouseClick(m.frame.Command7, Qt::LeftButton);
    QCOMPARE(t_->modal.shown, (QStringList{"Options", "Help"}));
    QCOMPARE(t_->modal.over, (QStringList{"Memory", "Memory"}));
    // The game is still current while Help is open, so Help can tell which game called it.
    QCOMPARE(gameSeenByHelp, std::optional(Game::Memory));
    QVERIFY(stopped());
}

void TestFrame::viewer_data()
{
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<bool>("ownFiles");
    QTest::newRow("as written") << false << false;
    QTest::newRow("capitals") << true << false;
    QTest::newRow("a teacher's own set") << false << true;
}

void TestFrame::viewer()
{
    QFETCH(bool, capitals);
    QFETCH(bool, ownFiles);
    Memory& m = openStopped();
    GameFrame& f = m.frame;
    SharedState& s = t_->state();
    s.CapitalLetters = capitals;
    const QString ownFolder = fixture_.folder() + "/Pictures/fix/";
    if (ownFiles) {
        s.OwnFiles = true;
        s.UserWordFolder = ownFolder;
        // With the identity index, word i uses picture i and sound i from the teacher's folder.
        for (int i = 0; i < 9; ++i)
            s.PictureIndex[i] = s.SoundIndex[i] = i;
    }
    // For example, i = 3 without own files gives the fixture folder + "/Sounds/fix/fix3.wav".
    auto soundOf = [&](int i) {
        return (ownFiles ? ownFolder : fixture_.folder() + "/Sounds/fix/") + QString("fix%1.wav").arg(i);
    };

    QTest::mouseClick(f.Command6, Qt::LeftButton);
    QVERIFY(!m.Picture1->isVisible());
    QVERIFY(f.ViewerFrame->isVisible());
    for (int i = 0; i < 9; ++i) {
        // Opening the viewer shows word 0; each later word needs "Siguiente".
        if (i > 0)
            QTest::mouseClick(f.Command9, Qt::LeftButton);
        QCOMPARE(f.ViewerWord->text(), capitals ? s.WordsUpper[i] : GameFixture::Words[i]);
        QCOMPARE(t_->player.played.last(), soundOf(i));
        // On the ninth word (i == 8) the button turns into "Terminar".
        QCOMPARE(f.Command9->text(), i == 8 ? "Terminar" : "Siguiente");
        QCOMPARE(f.Command9->toolTip(), i == 8 ? " Finish " : " Next ");
        QVERIFY(f.Replay->isVisible());
        // Words 0 to 6 have full-size pictures in their own colours; word 7's picture is smaller
        // and word 8's is missing.
        if (i < 7) {
            QCOMPARE(shownColour(f.ViewerImage), GameFixture::wordColour(i));
            QCOMPARE(f.ViewerImage->geometry(), QRect(1, 1, 250, 180));
        }
        if (i == 0 || i == 6) {
            // Long words get a smaller font, capitals sooner.
            const double points = i == 0 ? 22 : capitals ? 16 : 18;
            QCOMPARE(f.ViewerWord->font().pixelSize(), comicFont(points).pixelSize());
        }
        if (i == 7)  // a smaller picture is centred in the frame
            QCOMPARE(f.ViewerImage->geometry(), QRect(26, 41, 200, 100));
    }
    // Word 8's picture is missing: the placeholder stands in for it.
    QCOMPARE(f.ViewerImage->geometry(), QRect(1, 1, 250, 180));
    QCOMPARE(f.ViewerImage->pixmap().toImage(), placeholderPicture(QSize(250, 180)));

    // Taken before the two clicks so that each click must add exactly one play.
    const int plays = t_->player.played.size();
    QTest::mouseClick(f.Replay, Qt::LeftButton);
    // Clicking the word label replays the sound just as "Otra vez" does.
    QTest::mouseClick(f.ViewerWord, Qt::LeftButton);
    QCOMPARE(t_->player.played.size(), plays + 2);
    QCOMPARE(t_->player.played.last(), soundOf(8));

    QTest::mouseClick(f.Command9, Qt::LeftButton);  // "Terminar"
    QVERIFY(stopped());
    QVERIFY(!f.Command9->isVisible());
    QVERIFY(!f.Replay->isVisible());
    // Leaving the viewer puts back the "Siguiente" caption and tooltip for next time.
    QCOMPARE(f.Command9->text(), "Siguiente");
    QCOMPARE(f.Command9->toolTip(), " Next ");
    QVERIFY(!f.ViewerFrame->isVisible());
    QVERIFY(!f.ViewerWord->isVisible());
    // With the viewer off, a click on the word label plays nothing.
    QTest::mouseClick(f.ViewerWord, Qt::LeftButton);  // the viewer is off: silence
    QCOMPARE(t_->player.played.size(), plays + 2);
}

void TestFrame::windowStateTravelsWithTheGame()
{
    setPlayersAndTopic(*t_, "Ana", "Bea");
    t_->app.Main();
    t_->clock.advance(5000);
    Menu& menu = t_->app.menu();
    QVERIFY(t_->state().MusicOn);
    // The menu is maximised first, so the test can see that state carried over to the game.
    menu.setWindowState(Qt::WindowMaximized);
    const int musicBefore = musicPlays();

    QTest::mouseClick(menu.SelectGame.at(Game::Memory), Qt::LeftButton);
    // The music stops because Blank.wav is the last file played.
    QCOMPARE(t_->player.fileNames().value(t_->player.played.size() - 1), "Blank.wav");  // the music stops
    QVERIFY(memory().isMaximized());
    QVERIFY(memory().isVisible());
    QVERIFY(!menu.isVisible());
    // A minute passes with the game open and no music plays.
    t_->clock.advance(60000);
    QCOMPARE(musicPlays(), musicBefore);
    QVERIFY(stopped());

    // The game is restored to its normal size before "Menú", so the menu comes back unmaximised.
    memory().setWindowState(Qt::WindowNoState);
    QTest::mouseClick(memory().frame.Command8, Qt::LeftButton);
    QVERIFY(menu.isVisible());
    QVERIFY(!menu.isMaximized());
    QVERIFY(!memory().isVisible());
    QVERIFY(!t_->state().CurrentGame);
    t_->clock.advance(20);  // the music resumes at once
    QCOMPARE(musicPlays(), musicBefore + 1);

    // A minimised game leaves the menu as it was.
    menu.setWindowState(Qt::WindowMaximized);
    QTest::mouseClick(menu.SelectGame.at(Game::Memory), Qt::LeftButton);
    // Gives the game's opening time to run before the window is minimised.
    t_->clock.advance(520);
    memory().setWindowState(Qt::WindowMinimized);
    QTest::mouseClick(memory().frame.Command8, Qt::LeftButton);
    // A minimised game passes no state back, so the menu stays maximised.
    QVERIFY(menu.isMaximized());
}

void TestFrame::panelStaysCentred()
{
    // The sizes are outer sizes, title bar and borders included.
    Memory& m = openStopped();
    // The size of the decoration alone: the outer size minus the client size.
    const QSize frame = m.frameGeometry().size() - m.size();
    m.resize(QSize(1024, 768) - frame);
    // Growing the outer size from 934×704 to 1024×768 moves the panel by half the growth: 45 = 90
    // / 2 and 32 = 64 / 2, from (−3, 0) to (42, 32).
    QCOMPARE(m.frame.Background->pos(), QPoint(42, 32));
    m.resize(QSize(934, 704) - frame);
    QCOMPARE(m.frame.Background->pos(), QPoint(-3, 0));
    QCOMPARE(m.frame.Background->size(), QSize(929, 687));
    QCOMPARE(m.windowTitle(), "Juego de memoria");
}

void TestFrame::closeBoxEndsTheProgram()
{
    Memory& m = openStopped();
    QTest::mouseClick(m.frame.Command1, Qt::LeftButton);
    // Starts a game and clicks a card, so the window is closed in the middle of play.
    QTest::mouseClick(m.PictureBox[0], Qt::LeftButton);
    m.close();
    // The close box asks the program to end exactly once.
    QCOMPARE(t_->endRequests, 1);
}

QTEST_MAIN(TestFrame)
#include "test_frame.moc"
