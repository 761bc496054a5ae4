// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QSize>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

struct SharedState;

// The players of the last game with players, offered again in the player
// set-up of the next run.
struct RememberedPlayers {
    bool twoPlayers = true;
    QString nameA;
    QString nameB;  // empty when player B was the computer
    int keyA = 0;   // capital letter code of the snap key, 0 none
    int keyB = 0;
    bool operator==(const RememberedPlayers&) const = default;
};

// How big the windows are drawn.
enum class ScaleChoice {
    FollowScreen,  // the largest half step that fits the screen
    Normal,        // 1×, the windows' own pixel sizes
};

// The scale last chosen to fit the screen, with the screen's area it was
// chosen for as the program saw it, in its own pixels at that scale.
struct FittedScale {
    double scale = 1;
    QSize area;
    bool operator==(const FittedScale&) const = default;
};

// What a class sets, kept between runs in one file of the desktop's config
// folder: the sound switches, the options, the screen, the last word file and
// the last players. Never the state of a game.
//
// The program always starts: a file it cannot read, or one from a newer
// version of the program, is ignored and left as it is; a read-only one is
// read and left as it is. Each of these says so in one line on standard
// error, once.
class Settings {
public:
    using Warn = std::function<void(const QString&)>;
    enum class Start { Remember, Forget };

    // <config folder>/lorvanta/lorvanta.conf, the config folder being
    // $XDG_CONFIG_HOME or ~/.config.
    static QString defaultFile();
    // Where the lines about the file go unless a test takes them.
    static void printOnStandardError(const QString& line);

    // Reads `file`. Start::Forget removes it first and starts from the
    // defaults (--reset-settings).
    explicit Settings(const QString& file, Start start = Start::Remember, Warn warn = printOnStandardError);
    ~Settings();

    QString file() const { return file_; }

    // The options of "Opciones" and the effect sounds, into and out of the
    // shared state.
    void restoreOptions(SharedState& state) const;
    void rememberOptions(const SharedState& state);

    // The menu's music: on unless the class switched it off.
    bool musicOn() const;
    void rememberMusic(bool on);

    // The players confirmed in the last player set-up.
    RememberedPlayers players() const;
    void rememberPlayers(const SharedState& state);

    // The last word file chosen through "Otros"; "" none.
    QString lastWordFile() const;
    void rememberLastWordFile(const QString& path);

    bool fullScreen() const;
    void rememberFullScreen(bool on);
    ScaleChoice scale() const;
    void rememberScale(ScaleChoice scale);
    // Nothing before the first run that followed the screen.
    std::optional<FittedScale> fittedScale() const;
    void rememberFittedScale(const FittedScale& fitted);

    // Any other value a window keeps, under a key of its own ("group/name").
    // A key that is missing, or a file that is ignored, gives `fallback`.
    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    void setValue(const QString& key, const QVariant& value);

private:
    bool readBool(const QString& key, bool fallback) const;
    int readInt(const QString& key, int fallback, int least, int most) const;
    // Writes the file at once, so that nothing is lost if the program is killed.
    void write(const QString& key, const QVariant& value);
    void warnOnce(const QString& line);

    QString file_;
    Warn warn_;
    std::unique_ptr<QSettings> store_;  // null while the file is ignored
    bool readOnly_ = false;
    bool warned_ = false;
};
