// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's own topics: their names, their word files, their pictures,
// and a save that never leaves a topic half written.
#include "core/OwnTopics.h"
#include "core/PictureStore.h"
#include "core/WordRecording.h"
#include "core/WordSets.h"
#include "core/WordText.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Stems of the built-in topics, passed to stemProblem and saveTopic. A teacher's topic may not
// take any of them in any letter case, as the "Fruta1" row shows.
const QStringList BuiltIn{"transporte", "fruta1", "animales"};

// Gives an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure QVERIFY returns from this helper only; the test that called it is marked failed
    // but carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray pictureFile(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format string picks the Qt image writer, such as "JPG" or "WEBP".
    image.save(&buffer, format);
    return bytes;
}

QImage filled(int width, int height, QColor colour)
{
    // ARGB32 keeps the alpha of a transparent fill, which the transparency check in
    // picturesFitTheCard relies on.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A draft of `count` words, each with a picture and a short recording.
TopicDraft draftOf(const QString& stem, int count, const QString& recording)
{
    TopicDraft draft;
    draft.stem = stem;
    for (int i = 0; i < count; ++i) {
        TopicWord word;
        word.text = QStringLiteral("la palabra %1").arg(i);
        // Each word gets its own hue, i * 30 degrees wrapped at 360, so word 3 sits at hue 90 and
        // no two of nine words share a colour.
        word.setPicture(filled(40, 30, QColor::fromHsv(i * 30 % 360, 200, 200)));
        word.recording = recording;
        draft.words << word;
    }
    return draft;
}

// Fails the n-th write (counting from 1), or the folder exchange, as a full
// disk or a read-only folder does; counts what it was asked.
class FailingWriter : public TopicWriter {
public:
    // Write calls are counted from 1, so the default of 0 never matches and no write fails.
    int failWrite = 0;
    bool failExchange = false;
    int writes = 0;
    bool write(const QString& path, const QByteArray& bytes) override
    {
        // writes is raised before the comparison, so the failing call is still counted. The &&
        // stops there, and the real write for that call never runs. For example, with failWrite 8
        // the eighth call returns false and touches nothing.
        return ++writes != failWrite && TopicWriter::write(path, bytes);
    }
    bool exchange(const QString& fresh, const QString& target) override
    {
        // With failExchange set, the call returns false before the base exchange runs, so every
        // file has been written but fresh is never put over target.
        return !failExchange && TopicWriter::exchange(fresh, target);
    }
};

// Every file under a folder with its bytes.
QMap<QString, QByteArray> contentsOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDir dir(folder);
    // Only plain files at the top of the folder are listed; subfolders are not followed.
    for (const QString& name : dir.entryList(QDir::Files))
        files[name] = fileBytes(dir.filePath(name));
    return files;
}

}  // namespace

class TestOwnTopics : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void names_data();
    void names();
    void wordFiles_data();
    void wordFiles();
    void refusedWordIsNamed_data();
    void refusedWordIsNamed();
    void picturesFitTheCard_data();
    void picturesFitTheCard();
    void picturesOfEveryFormatAndBadOnes();
    void savedTopicLoadsLikeAHandMadeOne();
    void draftsThatCannotBeSaved();
    void failedSaveKeepsThePreviousVersion_data();
    void failedSaveKeepsThePreviousVersion();
    void renamingAndRemoving();
    void handMadeFileOpensForEditing();

private:
    QTemporaryDir scratch_;
    QString recording_;
};

void TestOwnTopics::initTestCase()
{
    // 1000 little-endian 16-bit samples alternating between -3000 and 3000, two bytes each, fill
    // the 2000-byte buffer.
    QByteArray samples(2000, '\0');
    for (int i = 0; i < 1000; ++i)
        qToLittleEndian<qint16>(i % 2 ? 3000 : -3000, samples.data() + 2 * i);
    recording_ = scratch_.filePath("word.wav");
    // A short WAV written once in the scratch folder. draftOf gives its path to every word, and
    // saved recordings are compared byte for byte against it.
    writeBytes(recording_, encodeWav({22050, 1, samples}));
}

void TestOwnTopics::names_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<bool>("taken");
    QTest::newRow("letters") << "animalitos" << true;
    QTest::newRow("capitals, digits, - and _") << "Mis-Palabras_2" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "la casa" << false;
    QTest::newRow("accent") << "canción" << false;
    QTest::newRow("a path") << "../otros" << false;
    QTest::newRow("a dot") << "tema.txt" << false;
    QTest::newRow("a built-in stem") << "transporte" << false;
    QTest::newRow("a built-in stem in capitals") << "Fruta1" << false;
    // 64 characters is the longest stem accepted here; one more is refused.
    QTest::newRow("64 letters") << QString(64, 'a') << true;
    QTest::newRow("65 letters") << QString(65, 'a') << false;
}

void TestOwnTopics::names()
{
    QFETCH(QString, stem);
    QFETCH(bool, taken);
    const QString problem = stemProblem(stem, BuiltIn);
    QCOMPARE(problem.isEmpty(), taken);
    // The refusal message must repeat the stem. The empty stem and the 65-letter one are left out
    // of this check.
    if (!taken && !stem.isEmpty() && stem.size() <= 64)
        QVERIFY2(problem.contains(stem), qPrintable(problem));  // the message names what was refused
}

void TestOwnTopics::wordFiles_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QByteArray>("bytes");
    // A word file is Windows-1252, one byte per letter, and every line, the last included, ends in
    // CR LF.
    QTest::newRow("Windows-1252 letters") << QStringList{"el ñandú", "la canción"}
                                          << QByteArray("el \xF1" "and\xFA\r\nla canci\xF3n\r\n");
    // Windows-1252 puts signs such as € and ’ in 0x80-0x9F, where Latin-1 has only control codes,
    // so a Latin-1 encoder would fail this row.
    QTest::newRow("signs of 0x80-0x9F") << QStringList{"el euro €", "l’agua"}
                                        << QByteArray("el euro \x80\r\nl\x92" "agua\r\n");
    // A field holding a comma is wrapped in double quotes, which are not part of the word.
    QTest::newRow("a comma is quoted") << QStringList{"sí, señor"} << QByteArray("\"s\xED, se\xF1or\"\r\n");
}

void TestOwnTopics::wordFiles()
{
    QFETCH(QStringList, words);
    QFETCH(QByteArray, bytes);
    const WordFileBytes file = encodeWordFile(words);
    QVERIFY(file.problem.isEmpty());
    QCOMPARE(file.bytes, bytes);
    // The loader reads back exactly what was written.
    QCOMPARE(readFields(decodeWordFile(file.bytes)), words);
}

void TestOwnTopics::refusedWordIsNamed_data()
{
    QTest::addColumn<QString>("word");
    // Each row breaks the file form: a character Windows-1252 lacks, a double quote, a line break
    // or a blank at the end.
    QTest::newRow("emoji") << "el perro 🐶";
    QTest::newRow("Greek") << "la α";
    QTest::newRow("Cyrillic") << "кот";
    QTest::newRow("quote") << "el \"bus\"";
    QTest::newRow("line break") << "el\nperro";
    QTest::newRow("blank at the end") << "el perro ";
}

void TestOwnTopics::refusedWordIsNamed()
{
    QFETCH(QString, word);
    // The bad word sits between two good ones. The whole file is still refused, with no bytes, and
    // the problem must quote that word.
    const WordFileBytes file = encodeWordFile({"el gato", word, "la oca"});
    QVERIFY(file.bytes.isEmpty());
    QVERIFY2(file.problem.contains(word), qPrintable(file.problem));
}

void TestOwnTopics::picturesFitTheCard_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("picture");  // where the picture lands on the card
    // The card is 250 x 180, and a picture is scaled by the smaller of the two ratios and centred.
    // For example, 1000 x 200 scales by 0.25 to 250 x 50 at y = (180 - 50) / 2 = 65. 300 x 1200
    // scales by 0.15 to 45 x 180 at x = 102. 1 x 1 grows to 180 x 180 at x = 35.
    QTest::newRow("the card's own size") << QSize(250, 180) << QRect(0, 0, 250, 180);
    QTest::newRow("wide") << QSize(1000, 200) << QRect(0, 65, 250, 50);
    QTest::newRow("tall") << QSize(300, 1200) << QRect(102, 0, 45, 180);
    QTest::newRow("small, made larger") << QSize(25, 18) << QRect(0, 0, 250, 180);
    QTest::newRow("one pixel") << QSize(1, 1) << QRect(35, 0, 180, 180);
}

void TestOwnTopics::picturesFitTheCard()
{
    QFETCH(QSize, size);
    QFETCH(QRect, picture);
    const QImage card = fitOnCard(filled(size.width(), size.height(), Qt::red));
    QCOMPARE(card.size(), QSize(250, 180));
    // Only the picture's centre is checked for red, so rounding along its edges does not matter.
    QCOMPARE(QColor(card.pixel(picture.center())), QColor(Qt::red));
    // Outside the picture, the card: nothing stretched to fill it.
    for (const QPoint outside : {picture.topLeft() - QPoint(2, 2), picture.bottomRight() + QPoint(2, 2)})
        if (QRect(0, 0, 250, 180).contains(outside))
            QCOMPARE(QColor(card.pixel(outside)), CardColour);
    // What is transparent shows the card.
    const QImage clear = fitOnCard(filled(size.width(), size.height(), Qt::transparent));
    // Transparent pixels are laid over CardColour, not left clear or black.
    QCOMPARE(QColor(clear.pixel(picture.center())), CardColour);
}

void TestOwnTopics::picturesOfEveryFormatAndBadOnes()
{
    const QImage photo = filled(600, 300, Qt::blue);
    // Each format is written by Qt and read back from a file whose extension is the format in
    // lower case.
    for (const char* format : {"JPG", "PNG", "BMP", "WEBP"}) {
        const QString path = scratch_.filePath(QStringLiteral("photo.%1").arg(format).toLower());
        writeBytes(path, pictureFile(photo, format));
        const CardPicture read = readCardPicture(path);
        QVERIFY2(read.problem.isEmpty(), qPrintable(format + (": " + read.problem)));
        QCOMPARE(read.image.size(), QSize(250, 180));
        // JPG is lossy, so the centre only needs strong blue. 600 x 300 fits as 250 x 125 starting
        // near y = 27, so row 5 lies above the picture on bare card.
        QVERIFY(qBlue(read.image.pixel(125, 90)) > 200);
        QCOMPARE(QColor(read.image.pixel(125, 5)), CardColour);
    }
    // Qt reads GIF but does not write it: one red pixel, by hand.
    writeBytes(scratch_.filePath("dot.gif"), QByteArray::fromHex("474946383961010001008000"
                                                                 "00ff000000000021f904000000"
                                                                 "00002c00000000010001000002024401003b"));
    const CardPicture gif = readCardPicture(scratch_.filePath("dot.gif"));
    QVERIFY2(gif.problem.isEmpty(), qPrintable(gif.problem));
    // The single GIF pixel fills the card's middle as 180 x 180 from x = 35, so x = 5 is bare
    // card.
    QCOMPARE(QColor(gif.image.pixel(125, 90)), QColor(Qt::red));
    QCOMPARE(QColor(gif.image.pixel(5, 90)), CardColour);

    // A BMP header alone says how large the picture is.
    const auto bmpHeader = [](qint32 width, qint32 height) {
        // The 14-byte file header ("BM" and 12 zero bytes) is followed by a 40-byte info header.
        // That header holds its own size, width, height, 1 plane and 24 bits per pixel, and no
        // pixel data follows.
        QByteArray b("BM", 2);
        b.append(12, '\0');
        QByteArray info(40, '\0');
        qToLittleEndian<quint32>(40, info.data());
        qToLittleEndian<qint32>(width, info.data() + 4);
        qToLittleEndian<qint32>(height, info.data() + 8);
        qToLittleEndian<quint16>(1, info.data() + 12);
        qToLittleEndian<quint16>(24, info.data() + 14);
        return b + info;
    };
    // The bad files are text named as a picture, a zero size, an oversized header and a cut-off
    // PNG. Each must give a null image and a problem naming the file.
    const QList<std::pair<QString, QByteArray>> bad{
        {"notes.png", "these are my notes, not a picture"},
        {"empty.bmp", bmpHeader(0, 0)},
        {"huge.bmp", bmpHeader(20000, 20000)},
        {"cut.png", pictureFile(photo, "PNG").left(60)},
    };
    for (const auto& [name, bytes] : bad) {
        writeBytes(scratch_.filePath(name), bytes);
        const CardPicture read = readCardPicture(scratch_.filePath(name));
        QVERIFY2(read.image.isNull(), qPrintable(name));
        QVERIFY2(read.problem.contains(name), qPrintable(read.problem));
    }
    // A path to no file also gives a problem that names it.
    QVERIFY(readCardPicture(scratch_.filePath("missing.jpg")).problem.contains("missing.jpg"));
}

void TestOwnTopics::savedTopicLoadsLikeAHandMadeOne()
{
    QTemporaryDir topics;
    // Nine words, with a non-ASCII text at index 4 and no recording for word 8, test both edges in
    // one save.
    TopicDraft draft = draftOf("granja", 9, recording_);
    draft.words[4].text = "el ñandú";
    draft.words[8].recording.clear();  // a word may have no recording
    TopicWriter writer;
    QCOMPARE(saveTopic(draft, topics.path(), BuiltIn, writer), QString());

    const QList<OwnTopic> listed = listOwnTopics(topics.path());
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed[0].stem, QString("granja"));
    QCOMPARE(listed[0].wordFile, topics.filePath("granja/granja.txt"));
    const QStringList files = QDir(topics.filePath("granja")).entryList(QDir::Files);
    // One word file, nine pictures and eight recordings, since word 8 has none.
    QCOMPARE(files.size(), 1 + 9 + 8);
    // Saved files are named by stem and word index; the recording is copied byte for byte.
    QCOMPARE(fileBytes(topics.filePath("granja/granja3.wav")), fileBytes(recording_));
    // Saved pictures are JPEGs of the card's size.
    QCOMPARE(QImage(topics.filePath("granja/granja3.jpg")).size(), QSize(250, 180));

    // readUserWordFields reads the saved topic the way a hand-made word file is read.
    const std::optional<QStringList> fields = readUserWordFields(listed[0].wordFile);
    QVERIFY(fields);
    QCOMPARE(fields->size(), 9);
    QCOMPARE(fields->at(4), QString("el ñandú"));
}

void TestOwnTopics::draftsThatCannotBeSaved()
{
    QTemporaryDir topics;
    TopicWriter writer;
    // A topic named granja is saved first, so the next draft can clash with it.
    QCOMPARE(saveTopic(draftOf("granja", 9, recording_), topics.path(), BuiltIn, writer), QString());
    const auto refused = [&](const TopicDraft& draft, const QString& named) {
        const QString problem = saveTopic(draft, topics.path(), BuiltIn, writer);
        if (!problem.contains(named))
            qWarning() << "expected" << named << "in" << problem;
        return problem.contains(named);
    };
    // Names clash regardless of letter case, so "Granja" is refused beside "granja".
    QVERIFY(refused(draftOf("Granja", 9, recording_), "Granja"));  // two topics of one name
    QVERIFY(refused(draftOf("fruta1", 9, recording_), "fruta1"));  // a built-in topic's stem
    // Drafts of 8 and of 102 words are refused with their counts named, while 9 words are accepted
    // above.
    QVERIFY(refused(draftOf("pocas", 8, recording_), "8"));
    QVERIFY(refused(draftOf("muchas", 102, recording_), "102"));
    TopicDraft noPicture = draftOf("sinfoto", 9, recording_);
    // With its JPEG bytes cleared the word has no picture, and the problem names the word's text.
    noPicture.words[2].jpeg.clear();
    QVERIFY(refused(noPicture, noPicture.words[2].text));
    TopicDraft emoji = draftOf("emoji", 9, recording_);
    emoji.words[5].text = "el perro 🐶";
    QVERIFY(refused(emoji, "el perro 🐶"));
    TopicDraft badWav = draftOf("malwav", 9, scratch_.filePath("not.wav"));
    // The file is written after the draft is built, since draftOf only stores the path; the save
    // then finds bytes that are not a usable WAV.
    writeBytes(scratch_.filePath("not.wav"), "RIFF but not really");
    QVERIFY(refused(badWav, "not.wav"));
    // Nothing of them reached the topics folder.
    QCOMPARE(QDir(topics.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"granja"});
}

void TestOwnTopics::failedSaveKeepsThePreviousVersion_data()
{
    QTest::addColumn<int>("failWrite");
    QTest::addColumn<bool>("failExchange");
    // The edited draft has 10 words, each with a picture and a recording. The rows fail the first
    // write, one in the middle and one near the end, and the last row fails no write but the
    // exchange.
    QTest::newRow("the word file") << 1 << false;
    QTest::newRow("a picture half-way") << 8 << false;
    QTest::newRow("a recording near the end") << 19 << false;
    QTest::newRow("putting the new version in place") << 0 << true;
}

void TestOwnTopics::failedSaveKeepsThePreviousVersion()
{
    QFETCH(int, failWrite);
    QFETCH(bool, failExchange);
    QTemporaryDir topics;
    TopicWriter plain;
    TopicDraft draft = draftOf("granja", 9, recording_);
    QCOMPARE(saveTopic(draft, topics.path(), BuiltIn, plain), QString());
    const QMap<QString, QByteArray> before = contentsOf(topics.filePath("granja"));

    // savedStem marks this as an edit of the saved granja, so its own name is not refused as a
    // second topic.
    draft.savedStem = "granja";
    draft.words.removeFirst();
    // One word dropped and two added leave 10 words, which the final read-back counts.
    draft.words << draftOf("x", 1, recording_).words << draftOf("y", 1, recording_).words;
    draft.words.last().text = "el cambio";
    FailingWriter failing;
    failing.failWrite = failWrite;
    failing.failExchange = failExchange;
    const QString problem = saveTopic(draft, topics.path(), BuiltIn, failing);
    // The message names the topic and says that nothing changed.
    QVERIFY2(problem.contains("granja") && problem.contains("Nothing was changed"), qPrintable(problem));
    // The failing write was reached; in the exchange row at least one write happened before the
    // exchange.
    QVERIFY(failing.writes >= std::max(failWrite, 1));

    // Every file of the first version is still there, byte for byte.
    QCOMPARE(contentsOf(topics.filePath("granja")), before);
    // No scratch folder is left behind.
    QCOMPARE(QDir(topics.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"granja"});

    // The same save with a working disk replaces the topic whole.
    QCOMPARE(saveTopic(draft, topics.path(), BuiltIn, plain), QString());
    // Ten fields show the nine old words were replaced whole, not merged.
    QCOMPARE(readUserWordFields(topics.filePath("granja/granja.txt"))->size(), 10);
    QCOMPARE(QDir(topics.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"granja"});
}

void TestOwnTopics::renamingAndRemoving()
{
    QTemporaryDir topics;
    TopicWriter writer;
    TopicDraft draft = draftOf("granja", 9, recording_);
    QCOMPARE(saveTopic(draft, topics.path(), BuiltIn, writer), QString());
    draft.savedStem = "granja";
    // A new stem with savedStem naming the old one renames the topic, and only one topic remains.
    draft.stem = "La_granja";
    QCOMPARE(saveTopic(draft, topics.path(), BuiltIn, writer), QString());
    QCOMPARE(listOwnTopics(topics.path()).size(), 1);
    QCOMPARE(listOwnTopics(topics.path())[0].stem, QString("La_granja"));
    // Files inside the folder carry the new stem as well.
    QVERIFY(QFileInfo::exists(topics.filePath("La_granja/La_granja8.jpg")));

    // removeTopic takes the listed entry and leaves nothing in the topics folder, hidden entries
    // included.
    QCOMPARE(removeTopic(listOwnTopics(topics.path())[0], writer), QString());
    QVERIFY(listOwnTopics(topics.path()).isEmpty());
    QVERIFY(QDir(topics.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestOwnTopics::handMadeFileOpensForEditing()
{
    // A word file written by hand in any folder: an empty field keeps the
    // positions of the words after it, a picture of any size is fitted, and
    // recordings may be missing.
    QTemporaryDir folder;
    // The empty second field is dropped from the draft but still counts for numbering. So "el
    // perro" is draft word 1 but uses the position-2 files, and the nine words run from position 0
    // to 9 without 1.
    writeBytes(folder.filePath("animales.txt"), "el gato,,el perro\r\nla oca,el pez,la rana,el oso,la vaca,el pato,la foca");
    // No picture exists for the empty position 1. The position-2 picture is 500 wide, so it must
    // be fitted; the others are already card-sized.
    for (int p : {0, 2, 3, 4, 5, 6, 7, 8, 9})
        writeBytes(folder.filePath(QStringLiteral("animales%1.jpg").arg(p)),
                   pictureFile(filled(p == 2 ? 500 : 250, 180, Qt::green), "JPG"));
    // Only position 2 has a recording; the other words must load without one.
    writeBytes(folder.filePath("animales2.wav"), fileBytes(recording_));

    // The second path is the topics folder, which need not exist to read a draft.
    const DraftRead read = readDraft(folder.filePath("animales.txt"), folder.filePath("topics"));
    QCOMPARE(read.problem, QString());
    QCOMPARE(read.draft.stem, QString("animales"));
    // An empty savedStem means saving creates a new topic rather than editing a saved one.
    QVERIFY(read.draft.savedStem.isEmpty());  // saved, it becomes one of the teacher's topics
    QCOMPARE(read.draft.words.size(), 9);
    QCOMPARE(read.draft.words[1].text, QString("el perro"));
    QCOMPARE(read.draft.words[1].recording, folder.filePath("animales2.wav"));
    QVERIFY(read.draft.words[0].recording.isEmpty());
    // The 500 x 180 picture comes back fitted to 250 x 180.
    QCOMPARE(read.draft.words[1].picture.size(), QSize(250, 180));
    // A card-sized JPEG keeps its bytes as read rather than being re-encoded.
    QCOMPARE(read.draft.words[0].jpeg, fileBytes(folder.filePath("animales0.jpg")));  // kept as it was

    writeBytes(folder.filePath("pocas.txt"), "uno,dos,tres");
    // A file of only three words is refused, and the problem names the file.
    QVERIFY(readDraft(folder.filePath("pocas.txt"), folder.path()).problem.contains("pocas.txt"));
}

QTEST_GUILESS_MAIN(TestOwnTopics)
#include "test_own_topics.moc"
