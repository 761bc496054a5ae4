// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordSets.h"

#include "PictureStore.h"
#include "Random.h"
#include "SharedState.h"
#include "Topics.h"
#include "WordText.h"

#include "RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

constexpr int SetSize = 9;
constexpr int MaxUserFields = 101;
constexpr int RecordFields = 2 + SetSize;  // title, stem, nine words
constexpr qsizetype AllFields = std::numeric_limits<qsizetype>::max();
// A word file is a few kilobytes (the master list about nine); anything past
// a megabyte is no word file, and reading it would only hold up the window.
constexpr qint64 MaxWordFileBytes = 1024 * 1024;

std::optional<QStringList> readWordFile(const QString& path,
                                        qsizetype maxFields = AllFields,
                                        QList<int>* lines = nullptr)
{
    const std::optional<QByteArray> bytes = readRegularFile(path, MaxWordFileBytes);
    if (!bytes)
        return std::nullopt;
    return readFields(decodeWordFile(*bytes), maxFields, lines);
}

bool holdsLetterToGuess(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

// What is wrong with the master list's record that begins at field `at`, or
// nothing. The list is read eleven fields at a time, so a record that lost
// or gained a field shifts every later one: its stem must then name a
// topic's picture folder, and its words must be words, not titles. A word
// must also hold a letter a-z to guess in "Juego del ahorcado".
QString recordProblem(const QStringList& fields, qsizetype at, const QString& picturesFolder)
{
    static const QSet<QString> titles = [] {
        QSet<QString> all;
        for (int t = 0; t < TopicCount; ++t)
            all << TopicTitleOf(t);
        return all;
    }();
    const QString& stem = fields[at + 1];
    if (stem.isEmpty() || !QFileInfo(picturesFolder + stem).isDir())
        return QStringLiteral("\"%1\" is no topic folder in %2").arg(stem, QDir::toNativeSeparators(picturesFolder));
    for (qsizetype i = at + 2; i < at + RecordFields; ++i) {
        if (titles.contains(fields[i]))
            return QStringLiteral("\"%1\" is a topic's title, where a word should be").arg(fields[i]);
        if (!holdsLetterToGuess(fields[i]))
            return QStringLiteral("\"%1\" has no letter a to z").arg(fields[i]);
    }
    return {};
}

// The field numbers of the fields that can be shown as words: a field of
// blanks only is no word.
QList<int> usableWords(const QStringList& fields)
{
    QList<int> usable;
    for (int i = 0; i < fields.size(); ++i)
        if (!fields[i].trimmed().isEmpty())
            usable << i;
    return usable;
}

// A user's file is refused when any field holds a control character: it is
// then another encoding read wrongly, or no text at all.
bool looksLikeText(const QStringList& fields)
{
    return std::none_of(fields.begin(), fields.end(), holdsControlCharacters);
}

// What the loader says of a picture that cannot be shown, with its file on a
// line of its own; nothing when it can be.
QString pictureMessage(const PictureRead& read, const QString& path)
{
    const QString file = '\n' + QDir::toNativeSeparators(path);
    switch (read.problem) {
    case PictureRead::None:
        break;
    case PictureRead::NotFound:
        return PicturesNotFoundMessage + file;
    case PictureRead::Unreadable:
        return PicturesUnreadableMessage + file;
    case PictureRead::TooLarge:
        return PicturesUnreadableMessage + file
               + QStringLiteral("\n%1 × %2 pixels: more than %3 megapixels")
                     .arg(read.claimed.width())
                     .arg(read.claimed.height())
                     .arg(MaxPicturePixels / 1'000'000);
    }
    return {};
}

}  // namespace

void WordSets::storeWord(int slot, const QString& word)
{
    state_.Words[slot] = displayedWord(word);
    state_.WordsUpper[slot] = capitalWord(state_.Words[slot]);
}

void WordSets::fail(const QString& message)
{
    messages_.tell(message);
    state_.Words[0].clear();
}

void WordSets::LoadBuiltInSet()
{
    const TopicProblem problem = readBuiltInSet();
    if (!problem.isEmpty())
        fail(problem.text);
}

TopicProblem WordSets::tryBuiltInSet()
{
    const TopicProblem problem = readBuiltInSet();
    if (!problem.isEmpty())
        state_.Words[0].clear();
    return problem;
}

TopicProblem WordSets::readBuiltInSet()
{
    state_.OwnFiles = false;
    state_.WordFilePath = state_.AppFolder + MasterListName;
    QList<int> lines;
    const std::optional<QStringList> fields = readWordFile(state_.WordFilePath, AllFields, &lines);
    if (!fields && QFileInfo::exists(state_.WordFilePath))
        return {QStringLiteral("The word list %1 cannot be read.").arg(QDir::toNativeSeparators(state_.WordFilePath)),
                true};
    if (!fields)
        return {QStringLiteral("The word list \"%1\" was not found in the folder %2.").arg(MasterListName, state_.AppFolder),
                true};
    qsizetype record = 0;
    for (; record + RecordFields <= fields->size(); record += RecordFields) {
        if (const QString problem = recordProblem(*fields, record, state_.PicturesFolder); !problem.isEmpty())
            return {QStringLiteral("The word list %1 has a faulty topic at line %2:\n%3.")
                        .arg(QDir::toNativeSeparators(state_.WordFilePath))
                        .arg(lines[record])
                        .arg(problem),
                    true};
        if (fields->at(record) == state_.TopicTitle)
            break;
    }
    if (record + RecordFields > fields->size())
        return {QStringLiteral("The topic \"%1\" is not in the word list %2.").arg(state_.TopicTitle, state_.WordFilePath)};

    state_.TopicStem = fields->at(record + 1);
    state_.WordCount = SetSize;
    for (int i = 0; i < SetSize; ++i)
        storeWord(i, fields->at(record + 2 + i));
    state_.PlayersCancelled = false;
    for (int i = 0; i < SetSize; ++i)
        pictures_.picture(wordPicturePath(state_, i));  // read ahead, so games show them at once
    return {};
}

std::optional<QStringList> readUserWordFields(const QString& path)
{
    // One field more than allowed is enough to refuse a file.
    std::optional<QStringList> fields = readWordFile(path, MaxUserFields + 1);
    if (!fields || fields->size() > MaxUserFields || !looksLikeText(*fields) || usableWords(*fields).size() < SetSize)
        return std::nullopt;
    return fields;
}

QStringList builtInStems(const QString& appFolder)
{
    QStringList stems;
    const std::optional<QStringList> fields = readWordFile(appFolder + MasterListName);
    for (qsizetype record = 0; fields && record + RecordFields <= fields->size(); record += RecordFields)
        stems << fields->at(record + 1);
    return stems;
}

void WordSets::LoadUserSet()
{
    const QString problem = readUserSet();
    if (!problem.isEmpty())
        fail(problem);
}

bool WordSets::tryUserSet()
{
    if (readUserSet().isEmpty())
        return true;
    state_.Words[0].clear();
    return false;
}

QString WordSets::readUserSet()
{
    const std::optional<QStringList> fields = readUserWordFields(state_.WordFilePath);
    if (!fields)
        return InvalidFileMessage + '\n' + QDir::toNativeSeparators(state_.WordFilePath);
    drawUserWords(*fields);
    state_.WordCount = SetSize;
    state_.OwnFiles = true;
    splitUserPath();
    return userPictureProblem();
}

// Words keep their field number, which names their picture and recording,
// whatever empty fields lie between them.
void WordSets::drawUserWords(const QStringList& fileWords)
{
    const QList<int> usable = usableWords(fileWords);
    for (int k = 0; k < SetSize; ++k) {
        int r;
        do {
            r = usable[random_.below(static_cast<int>(usable.size()))];
        } while (std::find(state_.PictureIndex.begin(), state_.PictureIndex.begin() + k, r)
                 != state_.PictureIndex.begin() + k);
        storeWord(k, fileWords[r]);
        state_.PictureIndex[k] = r;
        state_.SoundIndex[k] = r;
    }
}

void WordSets::splitUserPath()
{
    const QString& path = state_.WordFilePath;
    const QString withoutExtension = path.first(std::max<qsizetype>(0, path.size() - 4));  // ".txt"
    const qsizetype folderEnd = withoutExtension.lastIndexOf('/') + 1;
    state_.UserWordFolder = withoutExtension.left(folderEnd);
    state_.TopicStem = withoutExtension.mid(folderEnd);
}

// The message about the first of the nine pictures that cannot be shown, with
// its file on a line of its own; nothing when all can.
QString WordSets::userPictureProblem()
{
    QStringList paths;
    for (int k = 0; k < SetSize; ++k)
        paths << wordPicturePath(state_, k);
    const std::vector<PictureRead> reads = pictures_.reloadOffThread(paths);
    for (int k = 0; k < SetSize; ++k) {
        state_.MediaPath = paths[k];
        if (const QString message = pictureMessage(reads[k], paths[k]); !message.isEmpty())
            return message;
    }
    return {};
}

void keepLoadedSetAside(SharedState& state, const QString& folder, const QString& aside)
{
    const auto same = [](const QString& a, const QString& b) { return QDir(a).absolutePath() == QDir(b).absolutePath(); };
    if (!state.OwnFiles || state.Words[0].isEmpty() || !same(state.UserWordFolder, folder))
        return;
    QDir().mkpath(aside);
    const QString asideFolder = QDir(aside).absolutePath() + '/';
    for (int k = 0; k < state.WordCount; ++k) {
        QFile::copy(wordPicturePath(state, k), asideFolder + state.TopicStem + QString::number(k) + ".jpg");
        QFile::copy(wordSoundPath(state, k), asideFolder + state.TopicStem + QString::number(k) + ".wav");
    }
    for (int k = 0; k < state.WordCount; ++k)
        state.PictureIndex[k] = state.SoundIndex[k] = k;
    state.UserWordFolder = asideFolder;
}

QString wordPicturePath(const SharedState& state, int i, const QString& variant)
{
    if (state.OwnFiles)
        return state.UserWordFolder + state.TopicStem + QString::number(state.PictureIndex[i]) + variant + ".jpg";
    return state.PicturesFolder + state.TopicStem + '/' + state.TopicStem + QString::number(i) + variant + ".jpg";
}

QString wordSoundMedia(const SharedState& state, int i)
{
    if (state.OwnFiles)
        return state.UserWordFolder + state.TopicStem + QString::number(state.SoundIndex[i]) + ".wav";
    return state.TopicStem + '/' + state.TopicStem + QString::number(i) + ".wav";
}

QString wordSoundPath(const SharedState& state, int i)
{
    const QString media = wordSoundMedia(state, i);
    return state.OwnFiles ? media : state.SoundsFolder + media;
}
