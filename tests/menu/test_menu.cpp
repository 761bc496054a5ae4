// SPDX-License-Identifier: GPL-3.0-or-later
// The menu on the virtual clock: the opening cover, the music and its switch,
// the way out.
#include "menu/Menu.h"
#include "menu/MenuArt.h"
#include "support/TestApp.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs the app's Main on a fresh TestApp and checks the menu window against the virtual clock. It
// covers the buttons' places and colours and the four-piece cover that shrinks open in timed
// steps. It also checks the baked cover and menu pictures, the menu music and its switch, the
// requests to end the program, and the layout on resize and on a narrow screen. startedMenu must
// run before any menu check, since it is Main that builds the menu. musicPlays counts how often
// music_s.wav has reached the test player.
class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void init() { t_ = std::make_unique<TestApp>(); }
    void buttons_data();
    void buttons();
    void coverOpensIn116Steps();
    void coverPiecesShowTheCoverPicture();
    void menuPictureInTheScreensPixels_data();
    void menuPictureInTheScreensPixels();
    void whatTheCoverHidesComesByItsFirstTimer();
    void musicStartsAfterASecondAndRepeats();
    void musicButtonSwitchesOffAndOn();
    void salirAndTheCloseBoxEndTheProgram();
    void panelStaysCentred();
    void titleBarStaysOnASmallScreen();

private:
    Menu& startedMenu()
    {
        t_->app.Main();
        return t_->app.menu();
    }
    int musicPlays() const { return t_->player.fileNames().count("music_s.wav"); }
    std::unique_ptr<TestApp> t_;
};

void TestMenu::buttons_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("face");
    QTest::addColumn<std::optional<Game>>("game");  // the game the button opens
    // Salir, Notas and Música open no game, so their rows carry no value here.
    const std::optional<Game> none;
    QTest::newRow("¡Burro!") << u"¡Burro!"_s << QRect(24, 16, 201, 40) << "#ff0000" << std::optional(Game::Snap);
    QTest::newRow("Tres en raya") << "Tres en raya" << QRect(24, 80, 201, 40) << "#ffff00"
                                  << std::optional(Game::Connections);
    QTest::newRow("Juego de memoria") << "Juego de memoria" << QRect(24, 152, 201, 40) << "#00c000"
                                      << std::optional(Game::Memory);
    QTest::newRow("Juego de adivinanzas") << "Juego de adivinanzas" << QRect(24, 224, 201, 40) << "#ff8000"
                                          << std::optional(Game::Guessing);
    QTest::newRow("Millonario") << "Millonario" << QRect(704, 16, 201, 40) << "#0000ff"
                                << std::optional(Game::Millionaire);
    QTest::newRow("Juego del ahorcado") << "Juego del ahorcado" << QRect(704, 80, 201, 40) << "#808080"
                                        << std::optional(Game::Hangman);
    QTest::newRow("Rompecabezas") << "Rompecabezas" << QRect(704, 152, 201, 40) << "#008000"
                                  << std::optional(Game::Jigsaw);
    QTest::newRow("Salir") << "Salir" << QRect(24, 616, 105, 40) << "#00c0c0" << none;
    QTest::newRow("Notas") << "Notas" << QRect(152, 616, 105, 40) << "#00c0c0" << none;
    QTest::newRow("Musica") << u"Música"_s << QRect(280, 616, 105, 40) << "#00c0c0" << none;
}

void TestMenu::buttons()
{
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(QString, face);
    QFETCH(std::optional<Game>, game);
    Menu& menu = startedMenu();
    QPushButton* button = nullptr;
    // Searches the buttons inside Background; with two matching captions, the last one found would
    // be used.
    for (QPushButton* b : menu.Background->findChildren<QPushButton*>())
        if (b->text() == caption)
            button = b;
    QVERIFY(button);
    QCOMPARE(button->geometry(), place);
    QCOMPARE(button->palette().color(QPalette::Button), QColor(face));
    if (game)
        QCOMPARE(menu.SelectGame.at(*game), button);
}

void TestMenu::coverOpensIn116Steps()
{
    Menu& menu = startedMenu();
    QCOMPARE(menu.windowTitle(), "Lorvanta");
    // Before any step, quarter 3 is 464x343 at (463, 342).
    QCOMPARE(menu.Quarter[3]->geometry(), QRect(463, 342, 464, 343));
    // Nothing moves for 1499 ms; the first step comes at 1500.
    t_->clock.advance(1499);
    QCOMPARE(menu.Quarter[0]->width(), 464);
    t_->clock.advance(1);  // step 1
    // Each step takes 4 pixels off the width and 3 off the height: 464x343 becomes 460x340.
    QCOMPARE(menu.Quarter[0]->size(), QSize(460, 340));
    QCOMPARE(menu.Quarter[3]->pos(), QPoint(467, 345));
    // The picture inside moves by (-4, -3) as its quarter moves by (+4, +3), so the image holds
    // still on screen.
    QCOMPARE(menu.Picture1[3]->pos(), QPoint(-4, -3));
    // 114 more steps of 20 ms reach step 115, where the width is 464 - 115 * 4 = 4.
    t_->clock.advance(114 * 20);  // step 115
    QCOMPARE(menu.Quarter[0]->width(), 4);
    QVERIFY(!menu.Quarter[1]->isHidden());
    // Step 116 would leave a width of 0: every quarter is hidden instead and Timer2 stops.
    t_->clock.advance(20);  // step 116
    for (QLabel* quarter : menu.Quarter)
        QVERIFY(quarter->isHidden());
    QVERIFY(!menu.Timer2.isActive());
    // The pieces are let go once the cover has gone.
    for (int q = 0; q < 4; ++q)
        QVERIFY((q == 0 ? menu.Quarter[q] : menu.Picture1[q])->pixmap().isNull());
}

void TestMenu::coverPiecesShowTheCoverPicture()
{
    // The build bakes the cover into pixels; put together again, the pieces
    // are the picture as a decoder reads it.
    const QImage cover = QImage(LORVANTA_DATA_DIR "/art/cover.jpg").convertToFormat(QImage::Format_RGB32);
    const std::array<QImage, 4> pieces = readCoverPieces();
    const auto showTheCover = [&] {
        for (int q = 0; q < 4; ++q) {
            // Each piece must equal the part of the cover at QuarterStart[q] with the size
            // coverPieceSize(q).
            QCOMPARE(pieces[q].size(), coverPieceSize(q));
            QCOMPARE(pieces[q].convertToFormat(QImage::Format_RGB32),
                     cover.copy(QRect(QuarterStart[q], coverPieceSize(q))));
        }
    };
    showTheCover();
    // Its pages handed back once it has opened, the pixels read again are
    // as they were.
    releaseCoverPixels();
    // After releaseCoverPixels, reading the pieces again must give the same pixels.
    showTheCover();
}

void TestMenu::menuPictureInTheScreensPixels_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QString>("madeAt");  // the picture it is read from, as it is, where one fits
    QTest::newRow("1x") << 1.0 << "menu.jpg";
    // 1.5x and 4x have no file of their own, so only the size and ratio are checked for them.
    QTest::newRow("1.5x") << 1.5 << "";
    QTest::newRow("2x") << 2.0 << "menu@2x.jpg";
    QTest::newRow("3x") << 3.0 << "menu@3x.jpg";
    QTest::newRow("4x") << 4.0 << "";
}

void TestMenu::menuPictureInTheScreensPixels()
{
    QFETCH(qreal, scale);
    QFETCH(QString, madeAt);
    const QImage picture = readMenuPicture(scale);
    QCOMPARE(picture.devicePixelRatio(), scale);
    // The size is 929x687 times the scale, rounded: at 1.5x, 1393.5x1030.5 becomes 1394x1031.
    QCOMPARE(picture.size(), (QSizeF(929, 687) * scale).toSize());
    if (!madeAt.isEmpty())
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32),
                 QImage(LORVANTA_DATA_DIR "/art/" + madeAt).convertToFormat(QImage::Format_RGB32));
}

void TestMenu::whatTheCoverHidesComesByItsFirstTimer()
{
    // Start-up shows only the cover; the picture behind it and the
    // windows' icon follow the first frame, and Timer1 at the latest.
    Menu& menu = startedMenu();
    // Straight after Main every cover piece already has its pixels.
    for (int q = 0; q < 4; ++q)
        QVERIFY(!(q == 0 ? menu.Quarter[q] : menu.Picture1[q])->pixmap().isNull());
    // After 500 ms the full menu picture and the window icon are there.
    t_->clock.advance(500);
    QCOMPARE(menu.Background->pixmap().size(), QSize(929, 687));
    QVERIFY(!QApplication::windowIcon().availableSizes().isEmpty());
}

void TestMenu::musicStartsAfterASecondAndRepeats()
{
    startedMenu();
    // The music flag is set at 500 ms, and music_s.wav first plays at 1000 ms.
    QVERIFY(!t_->state().MusicOn);
    t_->clock.advance(500);
    QVERIFY(t_->state().MusicOn);
    t_->clock.advance(499);
    QCOMPARE(musicPlays(), 0);
    t_->clock.advance(1);
    QCOMPARE(musicPlays(), 1);
    // It repeats 16050 ms after each play: not at 17049 ms, but at 17050.
    t_->clock.advance(16049);
    QCOMPARE(musicPlays(), 1);
    t_->clock.advance(1);
    QCOMPARE(musicPlays(), 2);
    // played holds full paths, while fileNames gives the bare names.
    QVERIFY(t_->player.played.last().endsWith("/Sounds/music_s.wav"));
}

void TestMenu::musicButtonSwitchesOffAndOn()
{
    Menu& menu = startedMenu();
    t_->clock.advance(5000);
    // Música plays Blank.wav and clears the flag, and no music follows in the next minute.
    QTest::mouseClick(menu.Command9, Qt::LeftButton);
    QCOMPARE(t_->player.fileNames().value(t_->player.played.size() - 1), "Blank.wav");
    QVERIFY(!t_->state().MusicOn);
    t_->clock.advance(60000);
    QCOMPARE(musicPlays(), 1);

    // Switching the music on again plays it within 20 ms, then again 16050 ms later.
    QTest::mouseClick(menu.Command9, Qt::LeftButton);
    QVERIFY(t_->state().MusicOn);
    t_->clock.advance(20);
    QCOMPARE(musicPlays(), 2);
    t_->clock.advance(16050);
    QCOMPARE(musicPlays(), 3);
}

void TestMenu::salirAndTheCloseBoxEndTheProgram()
{
    Menu& menu = startedMenu();
    QTest::mouseClick(menu.Command1, Qt::LeftButton);
    // Salir asks once to end the program and plays Blank.wav; the close box asks a second time and
    // plays it again.
    QCOMPARE(t_->endRequests, 1);
    QCOMPARE(t_->player.fileNames(), QStringList{"Blank.wav"});
    menu.close();
    QCOMPARE(t_->endRequests, 2);
    QCOMPARE(t_->player.fileNames().count("Blank.wav"), 2);
}

void TestMenu::panelStaysCentred()
{
    // The sizes are outer sizes, title bar and borders included.
    Menu& menu = startedMenu();
    // The frame is the title bar and borders, so subtracting it makes the resizes below set outer
    // sizes.
    const QSize frame = menu.frameGeometry().size() - menu.size();
    menu.resize(QSize(1024, 768) - frame);
    // At an outer size of 1024x768 the panel sits at (42, 32); at 934x704 it sits at (-3, 0).
    QCOMPARE(menu.Background->pos(), QPoint(42, 32));
    menu.resize(QSize(934, 704) - frame);
    QCOMPARE(menu.Background->pos(), QPoint(-3, 0));
}

// On a screen narrower than the window (the offscreen screen is 800 pixels
// wide, as a classroom netbook's), the title bar stays on the screen: the
// window hangs over the right edge instead.
void TestMenu::titleBarStaysOnASmallScreen()
{
    Menu& menu = startedMenu();
    // The checks are against the screen's available area, not its full size.
    const QRect screen = menu.screen()->availableGeometry();
    QVERIFY(menu.frameGeometry().width() > screen.width());
    QCOMPARE(menu.frameGeometry().left(), screen.left());
    QVERIFY(menu.frameGeometry().top() >= screen.top());
}

QTEST_MAIN(TestMenu)
#include "test_menu.moc"
