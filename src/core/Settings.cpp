// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include "InterfaceScale.h"
#include "NameTyping.h"
#include "SharedState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

namespace {

// The layout of the file this program writes. A file with a higher number
// comes from a newer program, which may mean something else by a key.
constexpr int FileVersion = 1;
const QString VersionKey = QStringLiteral("version");

namespace Key {
const QString Music = QStringLiteral("sound/music");
const QString Effects = QStringLiteral("sound/effects");
const QString Difficulty = QStringLiteral("options/difficulty");
const QString SnapInterval = QStringLiteral("options/snapInterval");
const QString HideUsedWords = QStringLiteral("options/hideUsedWords");
const QString CapitalLetters = QStringLiteral("options/capitalLetters");
const QString ShowKeyboard = QStringLiteral("options/showKeyboard");
const QString TwoPlayers = QStringLiteral("players/twoPlayers");
const QString NameA = QStringLiteral("players/nameA");
const QString NameB = QStringLiteral("players/nameB");
const QString KeyA = QStringLiteral("players/keyA");
const QString KeyB = QStringLiteral("players/keyB");
const QString LastWordFile = QStringLiteral("words/lastFile");
const QString FullScreen = QStringLiteral("screen/fullScreen");
const QString Scale = QStringLiteral("screen/scale");
const QString FittedScale = QStringLiteral("screen/fittedScale");
const QString FittedArea = QStringLiteral("screen/fittedArea");
}  // namespace Key

// A name as the player set-up could have typed it; anything else in the file
// was written by hand and is dropped.
QString validName(const QString& name)
{
    if (name.size() > MaxNameLength)
        return {};
    for (QChar c : name)
        if (!c.isPrint())
            return {};
    return name;
}

bool permits(const QFileInfo& info, QFile::Permission permission)
{
    return info.permissions().testFlag(permission);
}

}  // namespace

QString Settings::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/lorvanta/lorvanta.conf";
}

void Settings::printOnStandardError(const QString& line)
{
    std::fprintf(stderr, "lorvanta: %s\n", qPrintable(line));
}

Settings::Settings(const QString& file, Start start, Warn warn) : file_(file), warn_(std::move(warn))
{
    if (start == Start::Forget && QFile::exists(file_) && !QFile::remove(file_)) {
        warnOnce(QStringLiteral("could not remove the settings in %1; starting from the defaults").arg(file_));
        return;
    }
    const QFileInfo info(file_);
    // The owner's permission bits count even for an administrator, who would
    // otherwise write through a file the teacher locked.
    if (info.exists() && (!info.isReadable() || !permits(info, QFile::ReadOwner) || info.isDir())) {
        warnOnce(QStringLiteral("cannot read the settings in %1; starting from the defaults").arg(file_));
        return;
    }
    auto store = std::make_unique<QSettings>(file_, QSettings::IniFormat);
    store->allKeys();  // the file is parsed, and its status known, at the first look inside
    if (store->status() != QSettings::NoError) {
        warnOnce(QStringLiteral("the settings in %1 are damaged; starting from the defaults, the file is left as it "
                                "is (--reset-settings removes it)")
                     .arg(file_));
        return;
    }
    if (store->value(VersionKey, FileVersion).toInt() > FileVersion) {
        warnOnce(QStringLiteral("the settings in %1 come from a newer Lorvanta; starting from the defaults, the file "
                                "is left as it is")
                     .arg(file_));
        return;
    }
    if (info.exists() && (!info.isWritable() || !permits(info, QFile::WriteOwner))) {
        readOnly_ = true;
        warnOnce(QStringLiteral("the settings in %1 are read-only; changes are not kept").arg(file_));
    }
    store_ = std::move(store);
}

Settings::~Settings() = default;

void Settings::restoreOptions(SharedState& state) const
{
    state.Difficulty = readInt(Key::Difficulty, state.Difficulty, 1, 3);
    state.SnapInterval = readInt(Key::SnapInterval, state.SnapInterval, 1000, 2500);
    state.HideUsedWords = readBool(Key::HideUsedWords, state.HideUsedWords);
    state.CapitalLetters = readBool(Key::CapitalLetters, state.CapitalLetters);
    state.ShowKeyboard = readBool(Key::ShowKeyboard, state.ShowKeyboard);
    state.SoundEffectsOn = readBool(Key::Effects, state.SoundEffectsOn);
    state.TwoPlayers = players().twoPlayers;
}

void Settings::rememberOptions(const SharedState& state)
{
    write(Key::Difficulty, state.Difficulty);
    write(Key::SnapInterval, state.SnapInterval);
    write(Key::HideUsedWords, state.HideUsedWords);
    write(Key::CapitalLetters, state.CapitalLetters);
    write(Key::ShowKeyboard, state.ShowKeyboard);
    write(Key::Effects, state.SoundEffectsOn);
}

bool Settings::musicOn() const
{
    return readBool(Key::Music, true);
}

void Settings::rememberMusic(bool on)
{
    write(Key::Music, on);
}

RememberedPlayers Settings::players() const
{
    RememberedPlayers players;
    players.twoPlayers = readBool(Key::TwoPlayers, true);
    players.nameA = validName(value(Key::NameA).toString());
    players.keyA = readInt(Key::KeyA, 0, 'A', 'Z');
    if (players.twoPlayers) {
        players.nameB = validName(value(Key::NameB).toString());
        players.keyB = readInt(Key::KeyB, 0, 'A', 'Z');
    }
    return players;
}

void Settings::rememberPlayers(const SharedState& state)
{
    write(Key::TwoPlayers, state.TwoPlayers);
    write(Key::NameA, state.PlayerAName);
    write(Key::KeyA, state.PlayerAKey);
    write(Key::NameB, state.TwoPlayers ? state.PlayerBName : QString());
    write(Key::KeyB, state.TwoPlayers ? state.PlayerBKey : 0);
}

QString Settings::lastWordFile() const
{
    return value(Key::LastWordFile).toString();
}

void Settings::rememberLastWordFile(const QString& path)
{
    write(Key::LastWordFile, path);
}

bool Settings::fullScreen() const
{
    return readBool(Key::FullScreen, false);
}

void Settings::rememberFullScreen(bool on)
{
    write(Key::FullScreen, on);
}

ScaleChoice Settings::scale() const
{
    return value(Key::Scale).toString() == "1" ? ScaleChoice::Normal : ScaleChoice::FollowScreen;
}

void Settings::rememberScale(ScaleChoice scale)
{
    write(Key::Scale, scale == ScaleChoice::Normal ? "1" : "screen");
}

std::optional<FittedScale> Settings::fittedScale() const
{
    const std::optional<double> scale = scaleFromText(value(Key::FittedScale).toString());
    const QSize area = value(Key::FittedArea).toSize();
    if (!scale || area.isEmpty())
        return std::nullopt;
    return FittedScale{*scale, area};
}

void Settings::rememberFittedScale(const FittedScale& fitted)
{
    write(Key::FittedScale, QString::number(fitted.scale));
    write(Key::FittedArea, fitted.area);
}

QVariant Settings::value(const QString& key, const QVariant& fallback) const
{
    return store_ ? store_->value(key, fallback) : fallback;
}

void Settings::setValue(const QString& key, const QVariant& value)
{
    write(key, value);
}

bool Settings::readBool(const QString& key, bool fallback) const
{
    const QString text = value(key).toString();
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return fallback;
}

int Settings::readInt(const QString& key, int fallback, int least, int most) const
{
    bool ok = false;
    const int number = value(key).toString().toInt(&ok);
    return ok && number >= least && number <= most ? number : fallback;
}

void Settings::write(const QString& key, const QVariant& value)
{
    if (!store_ || readOnly_)
        return;
    store_->setValue(VersionKey, FileVersion);
    store_->setValue(key, value);
    store_->sync();
    if (store_->status() == QSettings::AccessError) {
        readOnly_ = true;
        warnOnce(QStringLiteral("cannot write the settings in %1; changes are not kept").arg(file_));
    }
}

void Settings::warnOnce(const QString& line)
{
    if (warned_)
        return;
    warned_ = true;
    if (warn_)
        warn_(line);
}
