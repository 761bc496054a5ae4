// SPDX-License-Identifier: GPL-3.0-or-later
#include "App.h"

#include "HiddenPixels.h"
#include "Look.h"
#include "ModalRunner.h"
#include "dialogs/GetNames.h"
#include "dialogs/GetWords.h"
#include "dialogs/MemMatch.h"
#include "dialogs/Note.h"
#include "dialogs/Options.h"
#include "dialogs/WinGame.h"
#include "dialogs/WinPoints.h"
#include "app/GameWindow.h"
#include "core/InterfaceScale.h"
#include "games/GameWindows.h"
#include "help/Help.h"
#include "menu/Menu.h"
#include "topics/MyTopics.h"
#include "topics/TopicEditor.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <tuple>

namespace {
// Whether the one-player games draw from the teacher's own topics.
const QString UseOwnTopicsKey = QStringLiteral("topics/useOwnTopics");
}  // namespace

// Members are built in their declaration order: state_ comes first because sound_ and wordSets_
// are given it, and wordSets_ gets this App as its UserMessages, so its load problems reach
// tell(). By default endProgram_ leaves Qt's event loop with status 0; setEndProgram replaces it.
App::App(const QString& appFolder, Clock& clock, Random& random, SoundPlayer& player, Microphone& microphone,
         ModalRunner& modal, Settings& settings)
    : state_(SharedState::startingIn(appFolder)),
      clock_(clock),
      random_(random),
      sound_(state_, player),
      microphone_(microphone),
      modal_(modal),
      settings_(settings),
      pictures_(interfaceScale()),
      wordSets_(state_, random_, pictures_, *this),
      speech_(speechCacheFolder()),
      ownTopicsFolder_(defaultOwnTopicsFolder()),
      endProgram_([] { QApplication::exit(0); })
{
    installFontSubstitutes();
    // The remembered options are put into state_ before any window can read them; UseOwnTopics has
    // its own key and is false when it was never saved.
    settings_.restoreOptions(state_);
    state_.UseOwnTopics = settings_.value(UseOwnTopicsKey, false).toBool();
}

App::~App() = default;

namespace {

// Read as the PNGs they are: left to guess, Qt would load every picture
// format it has to ask each whether it knows the file.
QPixmap pngPicture(const QString& file)
{
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    // A file that cannot be read gives a null image, and so a null pixmap.
    return QPixmap::fromImage(reader.read());
}

QIcon programIcon()
{
    QIcon icon;
    // Six pictures of fixed sizes, then the unsized one at the end; the icon picks among them by
    // the size it is drawn at.
    for (const char* size : {"16", "24", "32", "48", "64", "128"})
        icon.addPixmap(pngPicture(QStringLiteral(":/art/icon-%1.png").arg(size)));
    icon.addPixmap(pngPicture(":/art/icon.png"));
    return icon;
}

}  // namespace

void App::Main(bool fullScreen)
{
    Menu& home = menu();
    giveFullScreenKey(home);
    // Either the command line or the remembered setting turns full screen on; nothing here turns
    // it off.
    if (fullScreen || settings_.fullScreen())
        home.setWindowState(Qt::WindowFullScreen);
    // Decoding the icon's seven sizes is not needed for the first frame.
    QObject::connect(&home, &Menu::startUpFinished, [] { QApplication::setWindowIcon(programIcon()); });
    home.Timer1.start();
    home.show();
}

void App::PlayEffectIfOn(const QString& name)
{
    if (state_.SoundEffectsOn)
        sound_.PlayEffect(name);
}

namespace {

// The window a dialog opening now belongs over: the newest dialog open (the
// one that no other open window stays over), or else the menu or the game
// on the screen.
QWidget* windowBeneath(const QDialog& dialog)
{
    // Gathers the visible top-level windows that are plain windows (the menu, the games) or
    // dialogs, leaving out the dialog being opened.
    QList<QWidget*> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const bool gameOrDialog = window->windowType() == Qt::Window || qobject_cast<QDialog*>(window);
        if (window != &dialog && window->isVisible() && gameOrDialog)
            open << window;
    }
    // True when some open window has this one's native window as its transient parent, that is,
    // when something is kept over it.
    const auto keptOver = [&open](const QWidget* window) {
        return std::any_of(open.begin(), open.end(), [window](const QWidget* other) {
            return other->windowHandle() && other->windowHandle()->transientParent() == window->windowHandle();
        });
    };
    // With the menu and an options dialog kept over it, the menu is kept over and the dialog is
    // not, so the dialog is returned. With nothing open, or every window kept over, the result is
    // null.
    const auto newest = std::find_if_not(open.begin(), open.end(), keptOver);
    return newest == open.end() ? nullptr : *newest;
}

// Tells the desktop which window a dialog belongs to, so that it opens the
// dialog over that window and keeps it there. Under Wayland this is the only
// way: a program cannot place its own windows there.
void keepOverWindowBeneath(QDialog& dialog)
{
    const QWidget* beneath = windowBeneath(dialog);
    dialog.winId();  // the dialog's own window, made now to be given its parent
    // Set on every opening, null included, so that a parent given when the same dialog last opened
    // does not stay.
    dialog.windowHandle()->setTransientParent(beneath ? beneath->windowHandle() : nullptr);
}

}  // namespace

void App::showModal(QDialog& dialog)
{
    // The parent is set before the dialog is shown, because the desktop places it when it appears.
    keepOverWindowBeneath(dialog);
    modal_.run(dialog);
}

std::optional<QString> App::askForFile(QWidget* parent, const QString& start, const QString& filter)
{
    const QFileInfo startFile(start);
    const bool onFile = startFile.isFile();
    // The dialog starts in the file's folder when `start` names an existing file, and otherwise in
    // `start` as given.
    QFileDialog dialog(parent, "Open", onFile ? startFile.absolutePath() : start, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (onFile)
        dialog.selectFile(startFile.fileName());
    showModal(dialog);
    // A cancelled dialog, or one accepted with nothing selected, gives no file.
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void App::tell(const QString& text)
{
    sound_.beep();
    // The box goes through showModal like any dialog, so it opens over the newest window.
    QMessageBox box(QMessageBox::NoIcon, "Lorvanta", text, QMessageBox::Ok);
    showModal(box);
}

void App::askForTopic()
{
    openDialog(getWords());
}

void App::openOptions()
{
    openDialog(options());
}

void App::openHelp()
{
    openDialog(help());
}

void App::openMyTopics()
{
    MyTopics& topics = myTopics();
    // Refreshed before it is shown, so that the list is what is on disk now.
    topics.refresh();
    showModal(topics);
}

void App::setUseOwnTopics(bool use)
{
    state_.UseOwnTopics = use;
    // Saved under its key, so the constructor reads it back on the next run.
    settings_.setValue(UseOwnTopicsKey, use);
}

void App::keepLoadedSetFrom(const OwnTopic& topic)
{
    const QString folder = QFileInfo(topic.wordFile).absolutePath();
    // The counter goes up before its use, so every copy gets its own numbered path in setsAside_
    // ("1", then "2", and so on) and no earlier copy is overwritten.
    keepLoadedSetAside(state_, folder, setsAside_.filePath(QString::number(++setsKeptAside_)));
}

template <typename Window>
Window& App::created(std::unique_ptr<Window>& window)
{
    // Made on the first call and reused afterwards, so each window gets its HiddenPixels just
    // once, when it is created.
    if (!window) {
        window = std::make_unique<Window>(*this);
        new HiddenPixels(*window, clock_);
    }
    return *window;
}

Menu& App::menu() { return created(menu_); }
GetWords& App::getWords() { return created(getWords_); }
GetNames& App::getNames() { return created(getNames_); }
Options& App::options() { return created(options_); }
Note& App::note() { return created(note_); }
WinGame& App::winGame() { return created(winGame_); }
WinPoints& App::winPoints() { return created(winPoints_); }
MemMatch& App::memMatch() { return created(memMatch_); }
Help& App::help() { return created(help_); }
MyTopics& App::myTopics() { return created(myTopics_); }
TopicEditor& App::topicEditor() { return created(topicEditor_); }

GameWindow& App::gameWindow(Game game)
{
    if (!games_[game]) {
        // createGameWindow gives both the widget, kept in games_, and its GameWindow; the two maps
        // are filled together, so a game present in games_ always has its GameWindow.
        std::tie(games_[game], gameWindows_[game]) = createGameWindow(game, *this);
        giveFullScreenKey(*games_[game]);
        new HiddenPixels(*games_[game], clock_);
    }
    return *gameWindows_[game];
}

void App::ReturnToMenu(QWidget& game)
{
    Menu& home = menu();
    // The game's window state (full screen, for one) passes to the menu before the game hides;
    // resetting CurrentGame marks that no game is being played.
    handOverWindowState(game, home);
    state_.CurrentGame.reset();
    home.resumeMusic();
    home.show();
    game.hide();
}

void App::switchFullScreen(QWidget& window)
{
    const bool on = !window.isFullScreen();
    // Only the full-screen flag is toggled, and whatever other flags the window has are kept.
    window.setWindowState(on ? window.windowState() | Qt::WindowFullScreen
                             : window.windowState() & ~Qt::WindowFullScreen);
    // Remembered so that Main opens the menu in full screen on the next run.
    settings_.rememberFullScreen(on);
}

void App::giveFullScreenKey(QWidget& window)
{
    // The shortcut is a child of the window, so it ends with it, and the lambda's reference to the
    // window can never outlive it.
    auto* key = new QShortcut(QKeySequence(Qt::Key_F11), &window);
    QObject::connect(key, &QShortcut::activated, &window, [this, &window] { switchFullScreen(window); });
}

void App::endProgram()
{
    // Whatever setEndProgram last installed; otherwise QApplication::exit(0).
    endProgram_();
}
