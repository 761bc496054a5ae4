// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FocusMark.h"
#include "core/Clock.h"
#include "core/Games.h"
#include "core/Microphone.h"
#include "core/PictureStore.h"
#include "core/Random.h"
#include "core/Settings.h"
#include "core/SharedState.h"
#include "core/OwnTopics.h"
#include "core/SoundPlayer.h"
#include "core/Speech.h"
#include "core/WordSets.h"

#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QDialog;
class QWidget;
class GameWindow;
class ModalRunner;
class Menu;
class GetWords;
class GetNames;
class Options;
class Note;
class WinGame;
class WinPoints;
class MemMatch;
class Help;
class MyTopics;
class TopicEditor;

// The program: the shared state, the seams (clock, random source, sound
// player, microphone, modal dialogs), what the class set last time, and the
// windows, each created the first time it is used. Windows reach each other
// through it.
class App : public UserMessages {
public:
    // The options start as `settings` remembers them.
    App(const QString& appFolder, Clock& clock, Random& random, SoundPlayer& player, Microphone& microphone,
        ModalRunner& modal, Settings& settings);
    ~App() override;

    // Start-up: the menu, hidden under its cover, with its first timer
    // running; in full screen when asked or when the class left it so.
    void Main(bool fullScreen = false);

    SharedState& state() { return state_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Sound& sound() { return sound_; }
    Microphone& microphone() { return microphone_; }
    PictureStore& pictures() { return pictures_; }
    FocusMark& focusMark() { return focusMark_; }
    WordSets& wordSets() { return wordSets_; }
    Settings& settings() { return settings_; }
    // Where words without a recording are kept once spoken.
    SpeechCache& speech() { return speech_; }
    void setSpeechFolder(const QString& folder) { speech_ = SpeechCache(folder); }
    // Where the words recorded from the microphone wait until a topic is saved.
    QString recordingsFolder() const { return setsAside_.filePath("recordings"); }

    // The teacher's own topics: their folder, and whether the one-player
    // games draw from them.
    const QString& ownTopicsFolder() const { return ownTopicsFolder_; }
    void setOwnTopicsFolder(const QString& folder) { ownTopicsFolder_ = folder; }
    void setUseOwnTopics(bool use);
    // The loaded set, when it comes from `topic`, is copied aside first, so
    // that a game keeps what it loaded while the topic is saved or removed.
    void keepLoadedSetFrom(const OwnTopic& topic);

    // Plays an effect when the effect sounds are switched on.
    void PlayEffectIfOn(const QString& name);

    // Shows a dialog modally; returns once it is hidden.
    void showModal(QDialog& dialog);
    // Qt's own file dialog rather than the system's, so that it goes through
    // the modal seam like every other dialog and behaves the same everywhere:
    // the file chosen under `filter`, or nothing. It opens in `start`, a
    // folder, or on a file there to choose again.
    std::optional<QString> askForFile(QWidget* parent, const QString& start, const QString& filter);
    // A beep, then a box titled "Lorvanta" with the text and one "OK".
    void tell(const QString& text) override;

    // Opens a dialog the usual way: its opening timer first (the first tick
    // fills it from the shared state), then the dialog itself, modally.
    template <typename Dialog>
    void openDialog(Dialog& dialog)
    {
        dialog.openingTimer().start();
        showModal(dialog);
    }
    // The topic chooser, the options and the help ("Notas", on the page of
    // CurrentGame), each opened the usual way.
    void askForTopic();
    void openOptions();
    void openHelp();
    // "Mis temas", with the topics as they are on disk.
    void openMyTopics();

    Menu& menu();
    GetWords& getWords();
    GetNames& getNames();
    Options& options();
    Note& note();
    WinGame& winGame();
    WinPoints& winPoints();
    MemMatch& memMatch();
    Help& help();
    MyTopics& myTopics();
    TopicEditor& topicEditor();
    // The window of a game, created the first time.
    GameWindow& gameWindow(Game game);
    // A game's window as its own class, e.g. game<Memory>().
    template <typename Window>
    Window& game()
    {
        return static_cast<Window&>(gameWindow(Window::Id).window());
    }

    // The way back from any game: the menu takes the game's window state,
    // its music resumes when it is on, the game hides.
    void ReturnToMenu(QWidget& game);

    // "Pantalla completa" (F11 in the menu and every game): the window fills
    // the screen at the same scale, or goes back to a window. The menu and the
    // games hand it on to each other, and it is remembered.
    void switchFullScreen(QWidget& window);

    // Ends the program at once.
    void endProgram();
    void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

private:
    SharedState state_;
    Clock& clock_;
    Random& random_;
    Sound sound_;
    Microphone& microphone_;
    ModalRunner& modal_;
    Settings& settings_;
    PictureStore pictures_;
    WordSets wordSets_;
    SpeechCache speech_;
    QString ownTopicsFolder_;
    QTemporaryDir setsAside_;  // what games keep of a topic changed while they play it
    int setsKeptAside_ = 0;
    std::function<void()> endProgram_;

    template <typename Window>
    Window& created(std::unique_ptr<Window>& window);
    void giveFullScreenKey(QWidget& window);

    FocusMark focusMark_;  // goes after the windows it marks
    std::unique_ptr<Menu> menu_;
    std::unique_ptr<GetWords> getWords_;
    std::unique_ptr<GetNames> getNames_;
    std::unique_ptr<Options> options_;
    std::unique_ptr<Note> note_;
    std::unique_ptr<WinGame> winGame_;
    std::unique_ptr<WinPoints> winPoints_;
    std::unique_ptr<MemMatch> memMatch_;
    std::unique_ptr<Help> help_;
    std::unique_ptr<MyTopics> myTopics_;
    std::unique_ptr<TopicEditor> topicEditor_;
    std::map<Game, std::unique_ptr<QWidget>> games_;
    std::map<Game, GameWindow*> gameWindows_;
};
