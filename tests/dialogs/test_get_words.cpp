// SPDX-License-Identifier: GPL-3.0-or-later
// The topic chooser: its titles, choosing by mouse and keys, a user's own
// word file, and leaving without a choice.
#include "core/TopicKeys.h"
#include "dialogs/GetWords.h"
#include "support/TestApp.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

// Registers ArrowKey with Qt's meta-type system, which QTest::addColumn<ArrowKey> and QFETCH need
// before the enum can sit in a data table.
Q_DECLARE_METATYPE(ArrowKey)

namespace {

// The text colour a selected title is drawn in; a title counts as highlighted only when its
// WindowText colour equals this exactly.
const QColor Highlight(0x00, 0x00, 0xC0);
// Nine words written to the user's own file; the loading test compares them with the first nine
// loaded words after sorting both, so the order they come back in does not matter.
const QStringList UserWords{"el gato", "el perro", "la vaca", "el pato", "el cerdo",
                            "la oveja", "el caballo", "el burro", "la gallina"};

// Collects the numbers of the titles whose text colour is Highlight, in ascending order, so a test
// can check both that one title is highlighted and which one; an empty list means none is.
QList<int> highlightedTitles(const GetWords& chooser)
{
    QList<int> numbers;
    for (int i = 0; i < int(chooser.FileTitle.size()); ++i)
        if (chooser.FileTitle[i]->palette().color(QPalette::WindowText) == Highlight)
            numbers << i;
    return numbers;
}

// A key pressed where the focus is, as a person would press it.
void press(GetWords& chooser, Qt::Key key)
{
    // With no child holding focus the key goes to the dialog itself, so it is never sent to a null
    // widget.
    QWidget* focus = chooser.focusWidget();
    QTest::keyClick(focus ? focus : &chooser, key);
}

}  // namespace

class TestGetWords : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before every test function, so each test starts with a new temporary
    // folder and a new TestApp, and no choice made in one test reaches the next.
    void init();
    void arrowKeys_data();
    void arrowKeys();
    void oppositeArrowsUndoEachOther();
    void window();
    void titles_data();
    void titles();
    void firstOpening();
    void choosingATopic_data();
    void choosingATopic();
    void reopeningShowsTheLastChoice();
    void otrosWithTheFileDialogCancelled();
    void otrosLoadsTheUsersFile();
    void upperCaseExtensionIsAnInvalidFile();
    void cancelKeepsTheLoadedSet_data();
    void cancelKeepsTheLoadedSet();

private:
    // Opens the chooser the way the games do and hands it to `act` once its
    // opening timer has filled it.
    void openChooser(std::function<void(GetWords&)> act);
    // Answers the next file dialog with a file, or cancels it (empty path).
    void answerFileDialog(const QString& path);
    // Opens the chooser and double-clicks title `topic`; for a built-in topic this picks it and
    // closes the chooser, which later tests use to have a word set already loaded.
    void chooseByDoubleClick(int topic);

    // Owned here so the temporary folder and the files written into it last for one test and are
    // replaced by the next init.
    std::unique_ptr<QTemporaryDir> folder_;
    QString userFolder_;
    std::unique_ptr<TestApp> t_;
};

void TestGetWords::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    userFolder_ = folder_->path() + "/mis listas.txt/";  // only the file's own name has an extension
    QDir().mkpath(userFolder_);
    // The lower-case ".txt" file is the one the loading test opens; the ".TXT" one is the file the
    // chooser rejects as invalid.
    writeUserWordSet(userFolder_, "animales", UserWords);
    writeUserWordSet(userFolder_, "LISTA", UserWords, ".TXT");
    t_ = std::make_unique<TestApp>();  // the program's own master list
}

void TestGetWords::openChooser(std::function<void(GetWords&)> act)
{
    // The answer is queued before openDialog because the dialog is modal; the queued response is
    // what drives it and lets openDialog return.
    t_->modal.respond([act](QDialog& dialog) {
        auto* chooser = qobject_cast<GetWords*>(&dialog);
        // A failing QVERIFY returns only from this lambda, so `act` is skipped when the shown
        // dialog is not the chooser.
        QVERIFY(chooser);
        act(*chooser);
    });
    GetWords& chooser = t_->app.getWords();
    t_->app.openDialog(chooser);
    // Fails the test if any queued response, including ones for file dialogs or message boxes
    // queued inside `act`, was never used.
    QVERIFY(t_->modal.allAnswered());
}

void TestGetWords::answerFileDialog(const QString& path)
{
    t_->modal.respond([path](QDialog& dialog) {
        auto* files = qobject_cast<QFileDialog*>(&dialog);
        QVERIFY(files);
        if (path.isEmpty()) {
            // An empty path stands for the user pressing Cancel in the file dialog.
            files->reject();
            return;
        }
        files->selectFile(path);
        dialog.accept();  // as its "Open" button does, checking that the file exists
    });
}

void TestGetWords::chooseByDoubleClick(int topic)
{
    openChooser([topic](GetWords& chooser) { QTest::mouseDClick(chooser.FileTitle[topic], Qt::LeftButton); });
}

void TestGetWords::arrowKeys_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<ArrowKey>("key");
    QTest::addColumn<int>("expected");
    // Titles 0 to 78 fill columns of 16 (0-15, 16-31, 32-47, 48-63, 64-77) and Otros, number 78,
    // sits in the last column's bottom row, so that column's row 14 is empty. Down and Up step
    // through 0..78 and wrap (77 down gives 78, 0 up gives 78). Right moves 16 on and wraps to the
    // first column: 61 (row 13) gives 77, 62 (row 14) skips the empty cell and gives 14, 63 gives
    // 78.
    const auto row = [](const char* name, int selected, ArrowKey key, int expected) {
        QTest::newRow(name) << selected << key << expected;
    };
    row("down from none", -1, ArrowKey::Down, 0);
    row("down from Otros", 78, ArrowKey::Down, 0);
    row("down", 15, ArrowKey::Down, 16);
    row("down to Otros", 77, ArrowKey::Down, 78);
    row("up from 0", 0, ArrowKey::Up, 78);
    row("up", 16, ArrowKey::Up, 15);
    row("up from Otros", 78, ArrowKey::Up, 77);
    // With nothing selected (-1), only Down and Left land on a title; Up and Right give numbers
    // outside 0..78, which the table records as they are.
    row("up from none", -1, ArrowKey::Up, -2);
    row("right from Otros", 78, ArrowKey::Right, 15);
    row("right from none", -1, ArrowKey::Right, -65);
    row("right from last column top", 64, ArrowKey::Right, 0);
    row("right from 77", 77, ArrowKey::Right, 13);
    row("right", 0, ArrowKey::Right, 16);
    row("right from 61", 61, ArrowKey::Right, 77);
    row("right from 62", 62, ArrowKey::Right, 14);
    row("right from 63", 63, ArrowKey::Right, 78);
    row("left from none", -1, ArrowKey::Left, 63);
    row("left from 0", 0, ArrowKey::Left, 64);
    row("left from 13", 13, ArrowKey::Left, 77);
    row("left from Otros", 78, ArrowKey::Left, 63);
    row("left from 14", 14, ArrowKey::Left, 62);
    row("left from 15", 15, ArrowKey::Left, 78);
    row("left", 16, ArrowKey::Left, 0);
    row("left from 77", 77, ArrowKey::Left, 61);
}

void TestGetWords::arrowKeys()
{
    QFETCH(int, selected);
    QFETCH(ArrowKey, key);
    QFETCH(int, expected);
    // moveSelection is checked on its own, with no dialog open.
    QCOMPARE(moveSelection(selected, key), expected);
}

// Among the 79 titles each arrow is undone by its opposite, so no title is
// out of reach: a slip in any row of the table breaks this.
void TestGetWords::oppositeArrowsUndoEachOther()
{
    // The loop runs up to and including OtherFilesLabel, the Otros title. For example, Right from
    // 62 gives 14 and Left from 14 gives 62 again.
    for (int topic = 0; topic <= OtherFilesLabel; ++topic) {
        QCOMPARE(moveSelection(moveSelection(topic, ArrowKey::Down), ArrowKey::Up), topic);
        QCOMPARE(moveSelection(moveSelection(topic, ArrowKey::Up), ArrowKey::Down), topic);
        QCOMPARE(moveSelection(moveSelection(topic, ArrowKey::Right), ArrowKey::Left), topic);
        QCOMPARE(moveSelection(moveSelection(topic, ArrowKey::Left), ArrowKey::Right), topic);
    }
}

// Checks the chooser as built, without opening it.
void TestGetWords::window()
{
    GetWords& chooser = t_->app.getWords();
    QCOMPARE(chooser.windowTitle(), "Los temas");
    QCOMPARE(chooser.size(), QSize(751, 462));
    QCOMPARE(chooser.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    const Qt::WindowFlags flags = chooser.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // The title bar shows no close button or system menu.
    QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    // The timer is stopped until the chooser is opened; openChooser relies on it having run before
    // `act` is called.
    QVERIFY(!chooser.Timer1.isActive());
    QCOMPARE(chooser.Timer1.interval(), 20);

    const std::pair<QPushButton*, QRect> buttons[] = {{chooser.Command1, QRect(200, 416, 97, 35)},
                                                      {chooser.Command2, QRect(488, 416, 97, 35)}};
    for (const auto& [button, place] : buttons) {
        QCOMPARE(button->geometry(), place);
        QCOMPARE(button->palette().color(QPalette::Button), QColor(0x00, 0xC0, 0xC0));
        QCOMPARE(button->font().family(), "Comic Sans MS");
    }
    QCOMPARE(chooser.Command1->text(), "OK");
    QCOMPARE(chooser.Command2->text(), "Cancel");
}

// Captions and tooltips are compared character for character, spaces included; the two-line titles
// hold a newline and are 49 pixels tall instead of 25.
void TestGetWords::titles_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QRect>("place");
    QTest::newRow("0") << 0 << "Adjetivos (1)" << " Adjectives (1) " << QRect(8, 8, 105, 25);
    QTest::newRow("18 two lines") << 18 << u"El cuarto de los\nniños"_s << " The nursery " << QRect(176, 80, 121, 49);
    QTest::newRow("38 two lines") << 38 << "Medios de\ntransporte" << " Transport " << QRect(328, 104, 113, 49);
    QTest::newRow("43") << 43 << "La casa (utensilios 2)" << "  The house (utensils 2) " << QRect(8, 272, 161, 25);
    QTest::newRow("74") << 74 << "Verbos (3)" << " Verbs 3) " << QRect(632, 200, 81, 25);
    QTest::newRow("78 Otros") << 78 << "Otros" << " Others " << QRect(632, 392, 49, 25);
}

void TestGetWords::titles()
{
    QFETCH(int, number);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    QFETCH(QRect, place);
    const QLabel* title = t_->app.getWords().FileTitle[number];
    QCOMPARE(title->text(), caption);
    QCOMPARE(title->toolTip(), toolTip);
    QCOMPARE(title->geometry(), place);
    QCOMPARE(title->font().family(), "Comic Sans MS");
    QCOMPARE(title->font().pixelSize(), 16);  // 12 pt
    // Titles paint no background of their own, so the dialog's grey shows through them.
    QVERIFY(!title->autoFillBackground());
}

// On first opening nothing is highlighted, OK is disabled and Cancel has the focus.
void TestGetWords::firstOpening()
{
    openChooser([this](GetWords& chooser) {
        QCOMPARE(highlightedTitles(chooser), QList<int>());
        QVERIFY(!chooser.Command1->isEnabled());
        QCOMPARE(chooser.focusWidget(), chooser.Command2);

        press(chooser, Qt::Key_Return);  // nothing selected: not even the focused "Cancel" reacts
        QVERIFY(chooser.isVisible());
        // Still false, so Return did not count as pressing the focused Cancel button either.
        QVERIFY(!t_->state().TopicCancelled);

        press(chooser, Qt::Key_Down);  // selects number 0 but leaves the highlight and "OK" alone
        QCOMPARE(chooser.focusWidget(), chooser.Command2);
        QCOMPARE(highlightedTitles(chooser), QList<int>());
        QVERIFY(!chooser.Command1->isEnabled());

        // Enter takes the selection that Down made, even though OK was never enabled and title 0
        // was never highlighted.
        press(chooser, Qt::Key_Enter);
        QVERIFY(!chooser.isVisible());
    });
    QCOMPARE(t_->state().TopicTitle, "Adjetivos (1)");
    QCOMPARE(t_->state().TopicIndex, 0);
    QVERIFY(!t_->state().Words[0].isEmpty());
    QVERIFY(!t_->state().TopicCancelled);
    // Stays empty only if no dialog appeared that the test had not queued a response for.
    QCOMPARE(t_->modal.unexpected, QStringList());
}

void TestGetWords::choosingATopic_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("double-click") << "double-click";
    QTest::newRow("Enter") << "Enter";
}

void TestGetWords::choosingATopic()
{
    QFETCH(QString, how);
    // Set beforehand so the test can show that choosing a topic clears it again.
    t_->state().PlayersCancelled = true;
    openChooser([how](GetWords& chooser) {
        QLabel* transport = chooser.FileTitle[38];
        // A single click highlights the title and enables OK; a second click on another title
        // moves the highlight there.
        QTest::mouseClick(chooser.FileTitle[0], Qt::LeftButton);
        QCOMPARE(highlightedTitles(chooser), QList<int>{0});
        QVERIFY(chooser.Command1->isEnabled());
        if (how == "double-click") {
            QTest::mouseDClick(transport, Qt::LeftButton);
        } else {
            QTest::mouseClick(transport, Qt::LeftButton);
            QCOMPARE(highlightedTitles(chooser), QList<int>{38});
            if (how == "OK")
                QTest::mouseClick(chooser.Command1, Qt::LeftButton);
            else
                press(chooser, Qt::Key_Return);
        }
        QVERIFY(!chooser.isVisible());
    });
    const SharedState& s = t_->state();
    // The caption "Medios de\ntransporte" is stored with its newline turned into a space.
    QCOMPARE(s.TopicTitle, "Medios de transporte");  // the title on one line
    QCOMPARE(s.TopicIndex, 38);
    QVERIFY(!s.Words[0].isEmpty());
    QVERIFY(!s.OwnFiles);
    QVERIFY(!s.PlayersCancelled);
    QCOMPARE(t_->modal.unexpected, QStringList());
}

void TestGetWords::reopeningShowsTheLastChoice()
{
    chooseByDoubleClick(18);
    QCOMPARE(t_->state().TopicTitle, u"El cuarto de los niños"_s);
    const auto chosenWords = t_->state().Words;
    // Reopening must rebuild the words from TopicIndex alone.
    t_->state().Words[0].clear();  // as a one-player game leaves it, keeping TopicIndex

    openChooser([this](GetWords& chooser) {
        // The last built-in choice, 18, is highlighted again and OK is enabled, so Return alone
        // repeats it.
        QCOMPARE(highlightedTitles(chooser), QList<int>{18});
        QVERIFY(chooser.Command1->isEnabled());
        press(chooser, Qt::Key_Return);
        QVERIFY(!chooser.isVisible());
    });
    QCOMPARE(t_->state().Words, chosenWords);
    QCOMPARE(t_->state().TopicIndex, 18);
    QCOMPARE(t_->modal.unexpected, QStringList());
}

void TestGetWords::otrosWithTheFileDialogCancelled()
{
    // Loads topic 0 first, so the test can show that cancelling the file dialog leaves those words
    // in place.
    chooseByDoubleClick(0);
    QCOMPARE(t_->state().TopicIndex, 0);
    const auto loadedWords = t_->state().Words;

    openChooser([this](GetWords& chooser) {
        // Queued before the double-click because Otros opens the file dialog straight away, on top
        // of the chooser.
        t_->modal.respond([this](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            QCOMPARE(files.windowTitle(), "Open");
            QCOMPARE(files.nameFilters(), QStringList{"Text Files (*.txt)"});
            QCOMPARE(files.directory().absolutePath(), QDir(t_->state().AppFolder).absolutePath());
            QCOMPARE(files.parentWidget(), &t_->app.getWords());
            files.reject();
        });
        QTest::mouseDClick(chooser.FileTitle[OtherFilesLabel], Qt::LeftButton);
        QVERIFY(chooser.isVisible());
        // With the file dialog cancelled the chooser stays open, with Otros highlighted and OK
        // enabled.
        QCOMPARE(highlightedTitles(chooser), QList<int>{OtherFilesLabel});
        QVERIFY(chooser.Command1->isEnabled());

        answerFileDialog({});
        // OK with Otros selected opens the file dialog again; the second cancel also leaves the
        // chooser open.
        QTest::mouseClick(chooser.Command1, Qt::LeftButton);
        QVERIFY(chooser.isVisible());
    });
    // The chooser was shown twice (once by chooseByDoubleClick, once here), followed by the two
    // file dialogs.
    QCOMPARE(t_->modal.shown, (QStringList{"GetWords", "GetWords", "QFileDialog", "QFileDialog"}));
    QCOMPARE(t_->modal.over.mid(2), (QStringList{"GetWords", "GetWords"}));
    QCOMPARE(t_->modal.unexpected, QStringList());
    // TopicIndex drops to -1 after choosing Otros, even though no file was loaded and Words is
    // unchanged.
    QCOMPARE(t_->state().TopicIndex, -1);
    QCOMPARE(t_->state().Words, loadedWords);
}

void TestGetWords::otrosLoadsTheUsersFile()
{
    openChooser([this](GetWords& chooser) {
        // Queued before the double-click, since the file dialog opens while Otros is being chosen.
        answerFileDialog(userFolder_ + "animales.txt");
        QTest::mouseDClick(chooser.FileTitle[OtherFilesLabel], Qt::LeftButton);
        QVERIFY(!chooser.isVisible());
    });
    const SharedState& s = t_->state();
    QCOMPARE(t_->modal.unexpected, QStringList());
    // The chosen path is kept whole, the folder is kept with its trailing slash, and the stem is
    // the file's name without ".txt".
    QCOMPARE(s.WordFilePath, userFolder_ + "animales.txt");
    QVERIFY(s.OwnFiles);
    QCOMPARE(s.UserWordFolder, userFolder_);
    QCOMPARE(s.TopicStem, "animales");
    // Only the first nine entries hold the file's words; they are sorted before comparing, so the
    // order they were loaded in is not tested.
    QStringList loaded(s.Words.begin(), s.Words.begin() + 9);
    QStringList expected = UserWords;
    loaded.sort();
    expected.sort();
    QCOMPARE(loaded, expected);
    QCOMPARE(s.TopicIndex, -1);

    openChooser([](GetWords& chooser) {  // a user's file is not offered as the choice next time
        QCOMPARE(highlightedTitles(chooser), QList<int>());
        QVERIFY(!chooser.Command1->isEnabled());
    });
}

void TestGetWords::upperCaseExtensionIsAnInvalidFile()
{
    // Topic 0 is loaded first so the test can show that the invalid file leaves Words[0] empty
    // afterwards.
    chooseByDoubleClick(0);
    QString message;
    openChooser([this, &message](GetWords& chooser) {
        answerFileDialog(userFolder_ + "LISTA.TXT");
        // Queued after the file dialog's answer because the message box only appears once that
        // file has been refused.
        t_->modal.respond([&message](QDialog& box) { message = messageText(box); });
        QTest::mouseDClick(chooser.FileTitle[OtherFilesLabel], Qt::LeftButton);
        // The chooser closes even though no words were loaded.
        QVERIFY(!chooser.isVisible());
    });
    QCOMPARE(t_->state().WordFilePath, userFolder_.left(3));  // no ".txt" to cut after
    QCOMPARE(message, "  Invalid file ! \n" + userFolder_.left(3));
    QVERIFY(t_->state().Words[0].isEmpty());
    QCOMPARE(t_->modal.unexpected, QStringList());
}

void TestGetWords::cancelKeepsTheLoadedSet_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

void TestGetWords::cancelKeepsTheLoadedSet()
{
    QFETCH(bool, byEscape);
    chooseByDoubleClick(38);
    // A copy taken by value, so it still holds topic 38's state after the chooser changes the
    // shared one.
    const SharedState before = t_->state();
    openChooser([byEscape](GetWords& chooser) {
        // The click changes the selection to 0, but Cancel or Escape must throw that away and keep
        // topic 38.
        QTest::mouseClick(chooser.FileTitle[0], Qt::LeftButton);
        if (byEscape)
            press(chooser, Qt::Key_Escape);
        else
            QTest::mouseClick(chooser.Command2, Qt::LeftButton);
        QVERIFY(!chooser.isVisible());
    });
    const SharedState& s = t_->state();
    QVERIFY(s.TopicCancelled);
    QCOMPARE(s.Words, before.Words);
    QCOMPARE(s.TopicTitle, "Medios de transporte");
    QCOMPARE(s.TopicIndex, 38);
}

// QTEST_MAIN supplies main() and runs every private slot; the .moc include is needed because a
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestGetWords)
#include "test_get_words.moc"
