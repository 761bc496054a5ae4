// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: the page it opens on, paging, the topics menu, the switch
// for the effect sounds, the link on the About page and the exact texts.
#include "help/Help.h"
#include "help/HelpPages.h"
#include "menu/Menu.h"
#include "support/TestApp.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

// Drives the help window through a fresh TestApp per test, with its virtual clock, test player and
// modal recorder. init routes "https" addresses to openUrl, which only records them in opened, and
// cleanup removes that handler again. openedHelp starts the window's opening timer, shows the
// window and advances the clock. Tests then set a page directly with showPage or click as a person
// would. When the app opens help modally, the checks run inside modal.respond callbacks, which
// receive the Help dialog as it is shown.
class TestHelp : public QObject {
    Q_OBJECT
public slots:
    // Stands in for the browser: the desktop hands "https" addresses here.
    void openUrl(const QUrl& url) { opened << url; }

private slots:
    void init();
    void cleanup();
    void notasOnTheMenuOpensTheGeneralPageEveryTime();
    void opensOnThePageOfTheCurrentGame_data();
    void opensOnThePageOfTheCurrentGame();
    void controlsSitWhereTheyBelong();
    void paging_data();
    void paging();
    void topicsMenuJumpsToItsPage_data();
    void topicsMenuJumpsToItsPage();
    void topicsMenuReadsTopToBottom();
    void openingSoundEffectsMenuShowsItsPage();
    void soundEffectsItemSwitchesTheEffects();
    void linkOpensTheProjectPageInTheBrowser();
    void doubleClickOnTheLinkOpensItOnce();
    void everyPageHasItsLines();
    void textsKeepTheirBlanks_data();
    void textsKeepTheirBlanks();
    void creatingFilesPagesLeadToASetThatLoads();

private:
    // The help window as the person sees it once its opening timer ran.
    Help& openedHelp()
    {
        Help& help = t_->app.help();
        help.Timer1.start();
        help.show();
        t_->clock.advance(20);
        return help;
    }
    void showPage(Help& help, int page)
    {
        // Sets the page field and redraws, so a test can start on any page without paging through.
        help.HelpPage = page;
        help.ShowHelpPage();
    }
    QAction* topicItem(Help& help, const QString& caption)
    {
        // Returns the first item whose caption matches exactly, or nullptr, which the callers
        // check with QVERIFY.
        for (QAction* item : help.HelpTopicsMenu->actions())
            if (item->text() == caption)
                return item;
        return nullptr;
    }
    // Whether the widget, as drawn, has a pixel of exactly this colour.
    static bool drawsIn(QWidget* widget, const QColor& colour)
    {
        // Scans every pixel of a rendered grab and stops at the first exact match, so nearby
        // shades from smoothing do not count.
        const QImage image = widget->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    return true;
        return false;
    }
    void clickMenuTitle(Help& help, QMenu* menu)
    {
        // Clicks the centre of the menu's title in the menu bar, opening it the way a mouse does
        // rather than by calling the menu directly.
        const QRect title = help.MenuBar->actionGeometry(menu->menuAction());
        QTest::mouseClick(help.MenuBar, Qt::LeftButton, {}, title.center());
    }

    // Replaced in each init, so no window or state carries over from one test to the next.
    std::unique_ptr<TestApp> t_;
    QList<QUrl> opened;
};

void TestHelp::init()
{
    t_ = std::make_unique<TestApp>();
    opened.clear();
    // From here until cleanup, any "https" address passed to the desktop reaches openUrl, which
    // records it instead of opening it.
    QDesktopServices::setUrlHandler("https", this, "openUrl");
}

void TestHelp::cleanup()
{
    QDesktopServices::unsetUrlHandler("https");
}

void TestHelp::notasOnTheMenuOpensTheGeneralPageEveryTime()
{
    t_->app.Main();
    Menu& menu = t_->app.menu();
    bool looked = false;
    // Handlers answer the modal dialogs in the order they are shown: this one gets the first Help
    // window, the next one the second.
    t_->modal.respond([&](QDialog& dialog) {
        auto& help = static_cast<Help&>(dialog);
        QCOMPARE(help.HelpPage, 0);
        QCOMPARE(help.Picture1->lines().value(0),
                 u"The first four games - ¡Burro!, Tres en raya, Juego de memoria and"_s);
        QVERIFY(!help.ComBack->isEnabled());
        QVERIFY(help.ComNext->isEnabled());
        QCOMPARE(help.focusWidget(), help.ComNext);
        // The About page shows the link, which the second opening checks is hidden again.
        topicItem(help, "About Lorvanta")->trigger();
        clickButton(help, "Close");
        QVERIFY(!help.isVisible());
    });
    // Reopened after the About page: the general page again, without the link.
    t_->modal.respond([&](QDialog& dialog) {
        auto& help = static_cast<Help&>(dialog);
        QCOMPARE(help.HelpPage, 0);
        QVERIFY(help.HyperLabel->isHidden());
        looked = true;
    });
    // Each click on Notas opens Help modally, and modal.shown records one "Help" title per
    // opening.
    QTest::mouseClick(menu.Command4, Qt::LeftButton);
    QTest::mouseClick(menu.Command4, Qt::LeftButton);
    QCOMPARE(t_->modal.shown, QStringList({"Help", "Help"}));
    QVERIFY(looked);
}

void TestHelp::opensOnThePageOfTheCurrentGame_data()
{
    QTest::addColumn<std::optional<Game>>("game");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<bool>("back");
    // With no game running, help opens on page 0, the only page where Back is disabled.
    QTest::newRow("menu") << std::optional<Game>() << 0 << u"The first four games - ¡Burro!, Tres en raya, Juego de memoria and"_s << false;
    QTest::newRow("¡Burro!") << std::optional(Game::Snap) << 1 << u"\"¡Burro!\" (Snap)"_s << true;
    QTest::newRow("Juego del ahorcado") << std::optional(Game::Hangman) << 6 << "\"Juego del ahorcado\" (Hangman)" << true;
    QTest::newRow("Rompecabezas") << std::optional(Game::Jigsaw) << 7 << "\"Rompecabezas\" (Jigsaw)" << true;
}

void TestHelp::opensOnThePageOfTheCurrentGame()
{
    QFETCH(std::optional<Game>, game);
    QFETCH(int, page);
    QFETCH(QString, firstLine);
    QFETCH(bool, back);
    t_->state().CurrentGame = game;
    t_->modal.respond([&](QDialog& dialog) {
        auto& help = static_cast<Help&>(dialog);
        QCOMPARE(help.HelpPage, page);
        QCOMPARE(help.Picture1->lines().value(0), firstLine);
        QCOMPARE(help.ComBack->isEnabled(), back);
        QVERIFY(help.ComNext->isEnabled());
    });
    // openHelp chooses the starting page from CurrentGame, e.g. Hangman gives page 6.
    t_->app.openHelp();
    // The responder must have run, and no other dialog may have appeared.
    QVERIFY(t_->modal.allAnswered());
    QVERIFY(t_->modal.unexpected.isEmpty());
}

void TestHelp::controlsSitWhereTheyBelong()
{
    Help& help = openedHelp();
    QCOMPARE(help.frameGeometry().size(), QSize(510, 352));
    QCOMPARE(help.Picture1->geometry(), QRect(8, 8, 499, 345));
    QCOMPARE(help.ComBack->geometry(), QRect(56, 272, 97, 41));
    QCOMPARE(help.ComNext->geometry(), QRect(200, 272, 97, 41));
    QCOMPARE(help.ComClose->geometry(), QRect(344, 272, 97, 41));
    QCOMPARE(help.ComClose->palette().color(QPalette::Button), QColor(0x00, 0xC0, 0xC0));
    // The buttons must stay inside what the window shows of the text area.
    const QRect shown = help.Picture1->parentWidget()->rect();
    // ComClose at (344, 272, 97, 41) moved by Picture1's position (8, 8) is (352, 280, 97, 41) in
    // the parent's coordinates, and it must lie inside the parent's rect.
    QVERIFY(shown.contains(help.ComClose->geometry().translated(help.Picture1->pos())));
}

void TestHelp::paging_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("link");
    QTest::newRow("Next from the first") << 0 << "Next" << 1 << true << true << false;
    QTest::newRow("Next in the middle") << 5 << "Next" << 6 << true << true << false;
    // Page 13 is the last one: Next is disabled there and the link appears, because it is the
    // About page.
    QTest::newRow("Next to the last") << 12 << "Next" << 13 << true << false << true;
    QTest::newRow("Back from the last") << 13 << "Back" << 12 << true << true << false;
    QTest::newRow("Back to the first") << 1 << "Back" << 0 << false << true << false;
}

void TestHelp::paging()
{
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(bool, back);
    QFETCH(bool, next);
    QFETCH(bool, link);
    Help& help = openedHelp();
    showPage(help, from);
    clickButton(help, button);
    QCOMPARE(help.HelpPage, page);
    // The whole page is compared, blank lines included, not only its first line.
    QCOMPARE(help.Picture1->lines(), helpPageLines(page));
    QCOMPARE(help.ComBack->isEnabled(), back);
    QCOMPARE(help.ComNext->isEnabled(), next);
    QVERIFY(help.ComClose->isEnabled());
    // isVisible needs the window to be shown, which openedHelp does.
    QCOMPARE(help.HyperLabel->isVisible(), link);
}

void TestHelp::topicsMenuJumpsToItsPage_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("General") << "General" << 0 << u"The first four games - ¡Burro!, Tres en raya, Juego de memoria and"_s;
    QTest::newRow("¡Burro!") << u"¡Burro!"_s << 1 << u"\"¡Burro!\" (Snap)"_s;
    QTest::newRow("memoria") << "Juego de memoria" << 2 << "\"Juego de memoria\" (Matching pairs)";
    QTest::newRow("raya") << "Tres en raya" << 3 << "\"Tres en raya\" (Noughts and Crosses)";
    QTest::newRow("adivinanzas") << "Juego de adivinanzas" << 4 << "\"Juego de adivinanzas\" (Guessing / memory game)";
    QTest::newRow("Millonario") << "Millonario" << 5 << "\"Millonario\"";
    QTest::newRow("ahorcado") << "Juego del ahorcado" << 6 << "\"Juego del ahorcado\" (Hangman)";
    QTest::newRow("Rompecabezas") << "Rompecabezas" << 7 << "\"Rompecabezas\" (Jigsaw)";
    QTest::newRow("Creating files") << "Creating files" << 9 << "Creating your own user files:";
    QTest::newRow("Making a topic") << "Making a topic" << 12 << "Making a topic in Lorvanta:";
    QTest::newRow("About") << "About Lorvanta" << 13 << "Lorvanta Version 3.1";
}

void TestHelp::topicsMenuJumpsToItsPage()
{
    QFETCH(QString, item);
    QFETCH(int, page);
    QFETCH(QString, firstLine);
    Help& help = openedHelp();
    // Page 8 is no row's target, so every row makes a real jump to another page.
    showPage(help, 8);
    QAction* topic = topicItem(help, item);
    QVERIFY(topic);
    topic->trigger();
    QCOMPARE(help.HelpPage, page);
    QCOMPARE(help.Picture1->lines().value(0), firstLine);
    // The link shows only when the jump lands on the About page.
    QCOMPARE(help.HyperLabel->isVisible(), page == AboutPage);
}

void TestHelp::topicsMenuReadsTopToBottom()
{
    Help& help = openedHelp();
    QStringList captions;
    for (QAction* item : help.HelpTopicsMenu->actions())
        captions << (item->isSeparator() ? "-" : item->text());
    QCOMPARE(captions, QStringList({"General", "-", u"¡Burro!"_s, "Juego de memoria", "Tres en raya",
                                    "Juego de adivinanzas", "-", "Millonario", "Juego del ahorcado",
                                    "Rompecabezas", "-", "Creating files", "Making a topic", "-", "About Lorvanta"}));
    QCOMPARE(help.MenuBar->actions().value(1)->text(), "Sound Effects");
}

void TestHelp::openingSoundEffectsMenuShowsItsPage()
{
    Help& help = openedHelp();
    // Only opening the menu is enough to switch to the sound-effects page; no item is chosen.
    clickMenuTitle(help, help.SoundEffectsMenu);
    QVERIFY(help.SoundEffectsMenu->isVisible());
    QCOMPARE(help.HelpPage, SoundEffectsPage);
    QCOMPARE(help.Picture1->lines(),
             QStringList({"", "Sound Effects", "",
                          "Bleeps, cheers, etc. can be turned off (and on) by clicking on",
                          "\"Sound Effects\" above."}));
    // Leaving the item alone keeps the page and the switch.
    help.SoundEffectsMenu->hide();
    QCOMPARE(help.HelpPage, SoundEffectsPage);
    // Closing the menu without choosing the item leaves the effects switched on.
    QVERIFY(t_->state().SoundEffectsOn);
}

void TestHelp::soundEffectsItemSwitchesTheEffects()
{
    Help& help = openedHelp();
    QVERIFY(help.SoundEffectsItem->isChecked());
    // Each click toggles the effects, so the first pass turns them off and the second turns them
    // on again.
    for (bool on : {false, true}) {
        clickMenuTitle(help, help.SoundEffectsMenu);
        const QRect item = help.SoundEffectsMenu->actionGeometry(help.SoundEffectsItem);
        QTest::mouseClick(help.SoundEffectsMenu, Qt::LeftButton, {}, item.center());
        QCOMPARE(t_->state().SoundEffectsOn, on);
        QCOMPARE(help.SoundEffectsItem->isChecked(), on);
        // Every game's effects go through this switch.
        t_->player.played.clear();
        // PlayEffectIfOn passes the file to the player only while SoundEffectsOn is set.
        t_->app.PlayEffectIfOn("dingdong.wav");
        QCOMPARE(t_->player.fileNames(), on ? QStringList{"dingdong.wav"} : QStringList{});
    }
}

void TestHelp::linkOpensTheProjectPageInTheBrowser()
{
    Help& help = openedHelp();
    // Reaching About with Next, as a reader does, rather than setting the page directly.
    showPage(help, AboutPage - 1);
    clickButton(help, "Next");
    QLabel* link = help.HyperLabel;
    QVERIFY(link->isVisible());
    QCOMPARE(link->text(), "https://lorvanta.org/");
    QCOMPARE(link->geometry(), QRect(0, 224, 297, 33));
    QVERIFY(link->font().underline());
    // Before any click the link is drawn in blue.
    QVERIFY(drawsIn(link, QColor("#0000ff")));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    // The click turns the link olive and sets wait cursors at once, but the address is not opened
    // until the clock moves on.
    QTest::mouseClick(link, Qt::LeftButton);
    QVERIFY(drawsIn(link, QColor("#808000")));
    QVERIFY(!drawsIn(link, QColor("#0000ff")));
    QCOMPARE(help.cursor().shape(), Qt::WaitCursor);
    QCOMPARE(link->cursor().shape(), Qt::WaitCursor);
    QVERIFY(opened.isEmpty());

    // After 20 ms the address is handed over exactly once, the cursors are restored and the link
    // stays olive.
    t_->clock.advance(20);
    QCOMPARE(opened, QList<QUrl>{QUrl("https://lorvanta.org/")});
    QCOMPARE(help.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(drawsIn(link, QColor("#808000")));
}

void TestHelp::doubleClickOnTheLinkOpensItOnce()
{
    Help& help = openedHelp();
    showPage(help, AboutPage);
    // What a widget receives of a double-click: a click, then a double-click
    // event and a release in place of the second click, a moment later.
    QTest::mouseClick(help.HyperLabel, Qt::LeftButton);
    // 200 ms is the gap between the two clicks of the double-click.
    t_->clock.advance(200);
    QTest::mouseDClick(help.HyperLabel, Qt::LeftButton);
    QTest::mouseRelease(help.HyperLabel, Qt::LeftButton);
    // A long wait gives any delayed opening time to run, so a second opening would be counted
    // here.
    t_->clock.advance(1000);
    QCOMPARE(opened.size(), 1);
}

void TestHelp::everyPageHasItsLines()
{
    // Empty lines count: losing one moves the rest of a page up.
    const int lineCounts[HelpPageCount] = {11, 11, 11, 11, 11, 10, 6, 7, 5, 12, 11, 10, 10, 9};
    for (int page = 0; page < HelpPageCount; ++page)
        QCOMPARE(helpPageLines(page).size(), lineCounts[page]);
    // Page numbers outside the range give an empty list.
    QVERIFY(helpPageLines(-1).isEmpty());
    QVERIFY(helpPageLines(HelpPageCount).isEmpty());
}

void TestHelp::textsKeepTheirBlanks_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("trailing blank") << 0 << 5 << "Two people can play against each other, or one person can play ";
    QTest::newRow("one blank where written so") << 0 << 2 << "and pictures. There are 78 sets of words and pictures available and";
    QTest::newRow("two blanks") << 1 << 8 << "the pot.  The winner of the game is the player to take all 50 points.";
    QTest::newRow("two blanks, trailing blank") << 3 << 2 << "Nine pictures are displayed in three rows of three.  Players take ";
    QTest::newRow("blank before the mark") << 5 << 7 << "questions correctly and you will win a million euros (only pretend !)";
    QTest::newRow("quotes") << 10 << 6 << "first word is \"animales0.jpg\", of the second \"animales1.jpg\", and";
    QTest::newRow("dots") << 10 << 10 << "Sound files ....";
    QTest::newRow("page starts empty") << 8 << 0 << "";
    QTest::newRow("version") << 13 << 0 << "Lorvanta Version 3.1";
}

void TestHelp::textsKeepTheirBlanks()
{
    QFETCH(int, page);
    QFETCH(int, line);
    QFETCH(QString, text);
    Help& help = openedHelp();
    showPage(help, page);
    // value with a fallback makes a missing line fail as "(no such line)" instead of reading past
    // the list.
    QCOMPARE(help.Picture1->lines().value(line, "(no such line)"), text);
}

void TestHelp::creatingFilesPagesLeadToASetThatLoads()
{
    // A teacher does what the three pages say, with the names they give, and
    // the set loads and plays its pictures and recordings.
    const QString pages = (helpPageLines(9) + helpPageLines(10) + helpPageLines(11)).join('\n');
    for (const char* name : {"\"animales.txt\"", "\"animales0.jpg\"", "\"animales1.jpg\"", "\"animales0.wav\""})
        QVERIFY2(pages.contains(name), name);

    QTemporaryDir anywhere;
    // A folder name with a blank in it, inside a temporary folder removed when the test ends.
    const QString folder = anywhere.path() + "/mis palabras/";
    QVERIFY(QDir().mkpath(folder));
    const QStringList words{"el gato", "el perro", "la vaca", "el caballo", "la oveja",
                            "el cerdo", "la gallina", "el pato", "el conejo", "el burro"};
    QFile list(folder + "animales.txt");
    QVERIFY(list.open(QIODevice::WriteOnly));
    // Ten words, one per line, with CRLF line ends.
    list.write(words.join("\r\n").toUtf8());
    list.close();
    // The photo is larger than the 240x180 the app shows, so scaling is tested as well.
    QImage photo(1600, 1200, QImage::Format_RGB32);  // "larger photos are made to fit"
    photo.fill(Qt::darkGreen);
    for (int place = 0; place < words.size(); ++place)
        QVERIFY(photo.save(folder + QStringLiteral("animales%1.jpg").arg(place), "JPG"));

    SharedState& s = t_->state();
    s.WordFilePath = list.fileName();
    t_->app.wordSets().LoadUserSet();
    // No dialog at all, so no error was reported while loading.
    QCOMPARE(t_->modal.shown, QStringList());
    // Each of the nine slots holds a word index in PictureIndex; the word, picture path and sound
    // path must all belong to that same index. The sound path is only built here, since no .wav
    // file is written.
    for (int k = 0; k < 9; ++k) {
        const int place = s.PictureIndex[k];
        QCOMPARE(s.Words[k], words[place]);
        QCOMPARE(wordPicturePath(s, k), folder + QStringLiteral("animales%1.jpg").arg(place));
        QCOMPARE(wordSoundMedia(s, k), folder + QStringLiteral("animales%1.wav").arg(place));
        // 1600x1200 scaled to 240x180 keeps the 4:3 shape.
        QCOMPARE(t_->app.pictures().picture(wordPicturePath(s, k)).size(), QSize(240, 180));
    }
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
