// SPDX-License-Identifier: GPL-3.0-or-later
#include "OwnTopics.h"

#include "PictureFormat.h"
#include "PictureStore.h"
#include "RegularFile.h"
#include "WavDecoder.h"
#include "WordSets.h"
#include "WordText.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringEncoder>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#endif

namespace {

constexpr int JpegQuality = 90;
// A picture larger than this is refused before it is decoded: no camera
// takes one, and decoding it would hold the window for seconds.
constexpr qint64 MostPicturePixels = 64'000'000;
constexpr qint64 MostRecordingBytes = 20 * 1024 * 1024;
constexpr int MostStemLength = 64;

// Stem "coche", position 3 and ".jpg" give <folder>/coche3.jpg; positions count from 0, like the
// fields.
QString mediaPath(const QString& folder, const QString& stem, int position, const char* extension)
{
    return QDir(folder).filePath(stem + QString::number(position) + extension);
}

QString wordFileIn(const QString& folder, const QString& stem)
{
    return QDir(folder).filePath(stem + ".txt");
}

// A name for a folder beside the topics that nothing else uses.
QString scratchFolder(const QString& topicsFolder, const QString& stem)
{
    // A random 64-bit number in base 36 keeps two scratch folders of one stem apart; the leading
    // dot keeps listOwnTopics from offering it.
    const QString suffix = QString::number(QRandomGenerator::global()->generate64(), 36);
    return QDir(topicsFolder).filePath('.' + stem + '-' + suffix);
}

}  // namespace

QString defaultOwnTopicsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("topics"));
}

QList<OwnTopic> listOwnTopics(const QString& topicsFolder)
{
    QList<OwnTopic> topics;
    const QDir folder(topicsFolder);
    // Only folders, by name regardless of case; one is a topic only when it holds a file named
    // after itself with .txt.
    for (const QString& stem : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        const QString wordFile = wordFileIn(folder.filePath(stem), stem);
        if (!stem.startsWith('.') && QFileInfo(wordFile).isFile())
            topics.append({stem, wordFile});
    }
    return topics;
}

QString stemProblem(const QString& stem, const QStringList& builtInStems)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9_-]+$"));
    if (stem.isEmpty())
        return QStringLiteral("The topic needs a name.");
    if (!allowed.match(stem).hasMatch())
        return QStringLiteral("The name \"%1\" may hold only the letters a-z and A-Z, digits, \"-\" and \"_\": "
                              "no blanks, accents or other signs.")
            .arg(stem);
    if (stem.size() > MostStemLength)
        return QStringLiteral("The name is too long: at most %1 letters.").arg(MostStemLength);
    // Compared regardless of case, so a name differing from a built-in stem only in capitals is
    // refused too.
    if (builtInStems.contains(stem, Qt::CaseInsensitive))
        return QStringLiteral("\"%1\" is the name of a built-in topic; choose another name.").arg(stem);
    return {};
}

WordFileBytes encodeWordFile(const QStringList& words)
{
    QStringEncoder toWindows1252("windows-1252");
    WordFileBytes file;
    for (const QString& word : words) {
        // A quote ends a quoted field and a line break ends any field: such a
        // word would come back as another.
        const bool unreadable = word.contains('"') || holdsControlCharacters(word) || word.trimmed() != word;
        QByteArray bytes = toWindows1252.encode(word);
        // Decoding the bytes back catches a sign the encoder takes without error but that would
        // not read back as the same word; blanks at the ends are refused because readDraft trims
        // every field.
        if (unreadable || toWindows1252.hasError() || decodeWordFile(bytes) != word) {
            file.problem = QStringLiteral("The word \"%1\" cannot be written in a word file: it holds a sign that "
                                          "is not a Western European letter (such as an emoji or a Greek letter), "
                                          "a quotation mark or blanks at its ends.")
                               .arg(word);
            // No bytes are returned at all, so no caller writes a file shorter than the list.
            file.bytes.clear();
            return file;
        }
        // A comma would split the field, so the word is quoted; a word with a quote was refused
        // above, so nothing needs escaping.
        if (word.contains(','))
            bytes = '"' + bytes + '"';
        file.bytes += bytes + "\r\n";
    }
    return file;
}

QImage fitOnCard(const QImage& picture)
{
    QImage card(LargestPictureShown, QImage::Format_RGB32);
    card.fill(CardColour);
    if (picture.isNull())
        return card;
    // Fitted keeping its shape; expandedTo keeps a thin picture visible: 2000 x 1 scales to 250 x
    // 0 and is drawn 250 x 1.
    const QSize fitted = picture.size().scaled(LargestPictureShown, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QPainter painter(&card);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect place(QPoint((card.width() - fitted.width()) / 2, (card.height() - fitted.height()) / 2), fitted);
    painter.drawImage(place, picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return card;
}

CardPicture readCardPicture(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file;
    if (!openRegularFile(file, path))
        return {{}, QStringLiteral("The file \"%1\" cannot be opened.").arg(name)};
    QImageReader reader(&file);
    readFormatFromContent(reader, file);
    // Applies the orientation the file records, so a photo taken sideways comes out upright.
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!reader.canRead())
        return {{}, QStringLiteral("The file \"%1\" is not a picture that Lorvanta can read.").arg(name)};
    // A size the header does not give is invalid and skips this check; the product is taken in 64
    // bits, as 50000 x 50000 overflows int.
    if (stored.isValid() && (stored.isEmpty() || qint64(stored.width()) * stored.height() > MostPicturePixels))
        return {{}, QStringLiteral("The picture \"%1\" is %2 x %3 pixels: Lorvanta takes pictures of at least 1 "
                                   "and at most 64 million pixels.")
                        .arg(name)
                        .arg(stored.width())
                        .arg(stored.height())};
    // Decoded straight to about the card's size (twice it, for a clean
    // scaling), so that a large photo is never held whole.
    if (stored.isValid() && (stored.width() > 2 * LargestPictureShown.width()
                             || stored.height() > 2 * LargestPictureShown.height()))
        reader.setScaledSize(stored.scaled(LargestPictureShown * 2, Qt::KeepAspectRatioByExpanding));
    // A 4000 x 3000 photo was set above to decode at 500 x 375, covering 500 x 360; fitOnCard then
    // brings it to 240 x 180.
    const QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("The picture \"%1\" cannot be read: %2").arg(name, reader.errorString())};
    return {fitOnCard(image), {}};
}

void TopicWord::setPicture(const QImage& any)
{
    picture = fitOnCard(any);
    jpeg.clear();
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Made from the fitted card, so the file is 250 x 180, the size readDraft keeps unchanged on a
    // later opening.
    picture.save(&buffer, "JPG", JpegQuality);
}

QString TopicDraft::problem(const QStringList& builtInStems, const QList<OwnTopic>& existing) const
{
    if (const QString name = stemProblem(stem, builtInStems); !name.isEmpty())
        return name;
    // A topic keeping its saved name is itself in `existing`, so a clash is looked for only when
    // the name differs from the saved one, case counted, or the topic is new.
    const bool renamedOrNew = stem != savedStem;
    for (const OwnTopic& topic : existing)
        if (renamedOrNew && topic.stem.compare(stem, Qt::CaseInsensitive) == 0)
            return QStringLiteral("There is a topic named \"%1\" already; choose another name.").arg(stem);
    if (words.size() < FewestTopicWords || words.size() > MostTopicWords)
        return QStringLiteral("A topic holds %1 to %2 words; this one has %3.")
            .arg(FewestTopicWords)
            .arg(MostTopicWords)
            .arg(words.size());
    QStringList texts;
    for (const TopicWord& word : words) {
        // texts holds the words already checked, so its size plus one numbers this word from 1.
        if (word.text.trimmed().isEmpty())
            return QStringLiteral("Word %1 has no text.").arg(texts.size() + 1);
        if (word.jpeg.isEmpty())
            return QStringLiteral("\"%1\" has no picture yet: every word needs one.").arg(word.text);
        texts << word.text;
    }
    return encodeWordFile(texts).problem;
}

DraftRead readDraft(const QString& wordFile, const QString& topicsFolder)
{
    DraftRead read;
    const std::optional<QStringList> fields = readUserWordFields(wordFile);
    if (!fields)
        return {{}, QStringLiteral("The word file \"%1\" cannot be read, or it does not hold 9 to 101 words.")
                        .arg(QFileInfo(wordFile).fileName())};
    const QFileInfo file(wordFile);
    const QString folder = file.absolutePath();
    read.draft.stem = file.completeBaseName();
    // Only a file lying in topicsFolder/<stem> counts as saved under its stem; one opened
    // elsewhere becomes a new topic, whose name is then checked against the existing ones.
    if (QFileInfo(folder).absoluteFilePath() == QDir(topicsFolder).absoluteFilePath(read.draft.stem))
        read.draft.savedStem = read.draft.stem;
    // p counts empty fields too, so media follow the file's numbering: after an empty field 3,
    // field 4's word reads <stem>4.jpg. Saving numbers the words again from 0 in draft order.
    for (int p = 0; p < fields->size(); ++p) {
        if (fields->at(p).trimmed().isEmpty())
            continue;
        TopicWord word;
        word.text = fields->at(p).trimmed();
        const QString picture = mediaPath(folder, read.draft.stem, p, ".jpg");
        // Without a readable picture the word has none, and TopicDraft::problem then names it.
        if (const CardPicture card = readCardPicture(picture); card.problem.isEmpty()) {
            word.picture = card.image;
            // A file that reads under the 1 MiB limit and is exactly card size is kept byte for
            // byte, so reopening and saving does not encode it again; any other is fitted and
            // encoded anew.
            const std::optional<QByteArray> bytes = readRegularFile(picture, 1 << 20);
            // A picture already made for a card keeps its own file.
            if (bytes && QImageReader(picture).size() == LargestPictureShown)
                word.jpeg = *bytes;
            else
                word.setPicture(card.image);
        }
        const QString recording = mediaPath(folder, read.draft.stem, p, ".wav");
        if (QFileInfo(recording).isFile())
            word.recording = recording;
        read.draft.words << word;
    }
    return read;
}

bool TopicWriter::write(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);  // on disk before it counts as written
    // A short write fails before commit, so QSaveFile discards its temporary file and any earlier
    // file at path stays as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

bool TopicWriter::exchange(const QString& fresh, const QString& target)
{
#ifdef RENAME_EXCHANGE
    // Where RENAME_EXCHANGE is defined, both folders swap names in one call, so the target name
    // never stands empty; on failure the two steps below are tried.
    if (::renameat2(AT_FDCWD, QFile::encodeName(fresh).constData(), AT_FDCWD, QFile::encodeName(target).constData(),
                    RENAME_EXCHANGE) == 0)
        return true;
#endif
    // Two steps where the system has no exchange: for a moment the topic
    // lies at the scratch name only.
    const QString aside = fresh + "-old";
    if (!rename(target, aside))
        return false;
    if (!rename(fresh, target)) {
        rename(aside, target);
        return false;
    }
    // The old topic ends at `fresh`, as after the exchange, so the caller removes it under that
    // one name.
    return rename(aside, fresh);
}

bool TopicWriter::rename(const QString& from, const QString& to)
{
    return QDir().rename(from, to);
}

namespace {

// The recording's bytes when it is a WAV the program plays; nothing else.
std::optional<QByteArray> recordingBytes(const QString& path)
{
    std::optional<QByteArray> bytes = readRegularFile(path, MostRecordingBytes);
    if (!bytes || !decodeWav(*bytes))
        return std::nullopt;
    return bytes;
}

QString writeProblem(const QString& stem, const QString& topicsFolder)
{
    return QStringLiteral("The topic \"%1\" could not be written to the folder %2: the disk may be full or the "
                          "folder read-only. Nothing was changed.")
        .arg(stem, topicsFolder);
}

}  // namespace

QString saveTopic(const TopicDraft& draft, const QString& topicsFolder, const QStringList& builtInStems,
                  TopicWriter& writer)
{
    // Topics are listed afresh when saving, so a name taken since the draft was opened is caught.
    if (const QString problem = draft.problem(builtInStems, listOwnTopics(topicsFolder)); !problem.isEmpty())
        return problem;
    QStringList texts;
    for (const TopicWord& word : draft.words)
        texts << word.text;

    const QString scratch = scratchFolder(topicsFolder, draft.stem);
    if (!QDir().mkpath(scratch))
        return writeProblem(draft.stem, topicsFolder);
    const auto giveUp = [&](const QString& problem) {
        QDir(scratch).removeRecursively();
        return problem;
    };
    bool written = writer.write(wordFileIn(scratch, draft.stem), encodeWordFile(texts).bytes);
    for (int p = 0; written && p < draft.words.size(); ++p) {
        const TopicWord& word = draft.words[p];
        written = writer.write(mediaPath(scratch, draft.stem, p, ".jpg"), word.jpeg);
        if (written && !word.recording.isEmpty()) {
            // Read and checked again here, so a recording changed or removed since it was chosen
            // stops the save before the topic's place is touched.
            const std::optional<QByteArray> wav = recordingBytes(word.recording);
            if (!wav)
                return giveUp(QStringLiteral("The recording of \"%1\" (%2) is not a WAV file that Lorvanta can play.")
                                  .arg(word.text, QFileInfo(word.recording).fileName()));
            written = writer.write(mediaPath(scratch, draft.stem, p, ".wav"), *wav);
        }
    }
    if (!written)
        return giveUp(writeProblem(draft.stem, topicsFolder));

    const QString target = QDir(topicsFolder).filePath(draft.stem);
    // A folder already at the target means a topic is replaced, and the two are exchanged;
    // otherwise the scratch folder is simply moved into place.
    const bool replacing = QFileInfo(target).isDir();
    if (!(replacing ? writer.exchange(scratch, target) : writer.rename(scratch, target)))
        return giveUp(writeProblem(draft.stem, topicsFolder));
    // After an exchange the scratch name holds the previous version; after a plain rename nothing
    // is there and this does nothing.
    QDir(scratch).removeRecursively();  // the previous version, once it was replaced
    // A renamed topic's old folder goes only once the new one is in place; the save counts as done
    // even if this removal fails.
    if (!draft.savedStem.isEmpty() && draft.savedStem != draft.stem)
        removeTopic({draft.savedStem, wordFileIn(QDir(topicsFolder).filePath(draft.savedStem), draft.savedStem)},
                    writer);
    return {};
}

QString removeTopic(const OwnTopic& topic, TopicWriter& writer)
{
    // Out of the list in one step, then gone.
    const QString folder = QFileInfo(topic.wordFile).absolutePath();
    const QString parent = QFileInfo(folder).absolutePath();
    const QString aside = scratchFolder(parent, topic.stem);
    // Renaming to a dot name drops the topic from listOwnTopics at once; should the deletion stop
    // partway, only a dot folder the list ignores remains.
    if (!writer.rename(folder, aside))
        return QStringLiteral("The topic \"%1\" could not be removed from %2.").arg(topic.stem, parent);
    QDir(aside).removeRecursively();
    return {};
}
