// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the built-in topics and a user's own word files.
#include "core/ContentCheck.h"
#include "support/StuckFifo.h"
#include "support/TestApp.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Tests how built-in topics are loaded from the master list Words_s.txt and how a user's own word
// files are loaded, each through the wordSets() of a TestApp. Before each test, init builds a
// fresh temporary app folder holding a two-topic list and nine fruit pictures, then starts a
// TestApp on it. Each test sets SharedState fields (TopicTitle or WordFilePath), scripts the
// dialog answers and random draws, calls LoadBuiltInSet or LoadUserSet, and then checks the state
// and the messages shown. A refused load shows up as Words[0] left empty. numberedWords supplies
// the plain words palabra0, palabra1 and so on.
QStringList numberedWords(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("palabra%1").arg(i);
    return words;
}

// QVERIFY here only returns from this helper, so a failed open lets the calling test carry on. The
// QFile closes and flushes when it goes out of scope.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A real, decodable JPEG, so that built-in and user pictures pass any check that reads the image.
void writePicture(const QString& path)
{
    QImage image(250, 180, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    QVERIFY(image.save(path, "JPG"));
}

}  // namespace

class TestWordSets : public QObject {
    Q_OBJECT
private slots:
    void init();
    void builtInSetByTitle();
    void titleMustMatchExactly();
    void missingMasterList();
    void faultyRecords_data();
    void faultyRecords();
    void userFileSizes_data();
    void userFileSizes();
    void userWordsOnOneLine();
    void missingUserPicture();
    void userPictureThatIsNotAPicture();
    void userPictureClaimingGiganticSize();
    void badUserFiles_data();
    void badUserFiles();
    void unicodeUserFile();
    void emptyFieldsAreNeverDrawn();
    void shortPath();
    void contentCheckNeverWaitsForAPipe();

private:
    // A user file of `count` words in the folder, with a picture for each.
    QString writeUserSet(int count, const QString& separator = "\r\n");

    // Replaced in init before every test, which deletes the previous folder and anything an
    // earlier test wrote into it.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<TestApp> t_;
};

void TestWordSets::init()
{
    // A new folder for each test keeps removed lists, broken pictures and FIFOs from reaching the
    // next test.
    folder_ = std::make_unique<QTemporaryDir>();
    const QString app = folder_->path() + '/';
    QDir(app).mkpath("Pictures/fruta");
    QDir(app).mkpath("Pictures/adj");
    // Each record is a title, a picture stem and nine words, eleven fields in all, with accented
    // letters as single bytes. The first title is quoted to check that the quotes are stripped.
    writeFile(app + "Words_s.txt",
              "\"Adjetivos (1)\",adj,grande,peque\xF1o,alto,bajo,gordo,delgado,nuevo,viejo,r\xE1pido\r\n"
              "Fruta (1),fruta,la manzana,la pera,el pl\xE1tano,la uva,la fresa,la naranja,el lim\xF3n,la pi\xF1"
              "a,la cereza\r\n");
    // Only the fruta folder gets pictures, fruta0.jpg to fruta8.jpg, one for each of its nine
    // words.
    for (int n = 0; n < 9; ++n)
        writePicture(app + QStringLiteral("Pictures/fruta/fruta%1.jpg").arg(n));
    t_ = std::make_unique<TestApp>(app);
}

void TestWordSets::builtInSetByTitle()
{
    SharedState& s = t_->state();
    s.TopicTitle = "Fruta (1)";
    // Set beforehand so that the check below proves a successful load clears it.
    s.PlayersCancelled = true;
    t_->app.wordSets().LoadBuiltInSet();
    QCOMPARE(s.TopicStem, "fruta");
    QCOMPARE(s.WordCount, 9);
    QCOMPARE(s.Words[2], u"el plátano"_qs);
    QCOMPARE(s.WordsUpper[7], u"LA PIÑA"_qs);
    QCOMPARE(s.Words[8], "la cereza");
    QVERIFY(!s.OwnFiles);
    QVERIFY(!s.PlayersCancelled);
    QCOMPARE(wordPicturePath(s, 3), s.PicturesFolder + "fruta/fruta3.jpg");
    QCOMPARE(wordSoundMedia(s, 3), "fruta/fruta3.wav");
    QVERIFY(t_->modal.shown.isEmpty());
}

void TestWordSets::titleMustMatchExactly()
{
    // A trailing space, a lower-case letter and an added accent are each refused, which shows the
    // title lookup is exact.
    for (const QString& title : {u"Fruta (1) "_qs, u"fruta (1)"_qs, u"Adjetívos (1)"_qs}) {
        SharedState& s = t_->state();
        // Made non-empty on each pass so that the empty check below proves the refusal cleared it.
        s.Words[0] = "algo";
        s.TopicTitle = title;
        t_->modal.respond([title](QDialog& box) { QVERIFY(messageText(box).contains(title)); });
        t_->app.wordSets().LoadBuiltInSet();
        QVERIFY2(s.Words[0].isEmpty(), qPrintable(title));
    }
    QVERIFY(t_->modal.allAnswered());
}

void TestWordSets::missingMasterList()
{
    QFile::remove(folder_->path() + "/Words_s.txt");
    t_->state().TopicTitle = "Fruta (1)";
    t_->modal.respond([this](QDialog& box) {
        QVERIFY(messageText(box).contains("Words_s.txt"));
        QVERIFY(messageText(box).contains(folder_->path()));
    });
    t_->app.wordSets().LoadBuiltInSet();
    QVERIFY(t_->state().Words[0].isEmpty());
    QVERIFY(t_->modal.allAnswered());
}

// The list is read eleven fields at a time, so each record is checked as it
// is read, and the first faulty one named with its line.
void TestWordSets::faultyRecords_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("problem");
    const QByteArray fruit = "la manzana,la pera,el pl\xE1tano,la uva,la fresa,la naranja,el lim\xF3n,la pi\xF1"
                             "a,la cereza\r\n";
    // Only three words follow adj, so the next record's "Fruta (1)" and "fruta" are read as words
    // of record 1, and the title is named as the fault.
    QTest::newRow("a record of three words shifts the next")
        << "Adjetivos (1),adj,grande,peque\xF1o,alto\r\nFruta (1),fruta," + fruit
        << "line 1:\n\"Fruta (1)\" is a topic's title, where a word should be.";
    QTest::newRow("a stem with no folder")
        << "Adjetivos (1),adj,a,b,c,d,e,f,g,h,i\r\nFruta (1),frutas," + fruit
        << "line 2:\n\"frutas\" is no topic folder in %1.";  // the pictures' folder
    QTest::newRow("a word with no letter to guess")
        << QByteArray("Adjetivos (1),adj,\r\na,b,c,d,e,f,g,h,i\r\nFruta (1),fruta,1,2,3,4,5,6,7,8,9\r\n")
        << "line 3:\n\"1\" has no letter a to z.";
}

void TestWordSets::faultyRecords()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, problem);
    // The pictures folder lives under the temporary path, which is only known at run time, so it
    // is filled in here with native separators.
    if (problem.contains("%1"))
        problem = problem.arg(QDir::toNativeSeparators(folder_->path() + "/Pictures/"));
    const QString path = folder_->path() + "/Words_s.txt";
    writeFile(path, list);
    t_->state().TopicTitle = "Fruta (1)";
    t_->modal.respond([&](QDialog& box) {
        QCOMPARE(messageText(box), "The word list " + QDir::toNativeSeparators(path) + " has a faulty topic at " + problem);
    });
    t_->app.wordSets().LoadBuiltInSet();
    QVERIFY(t_->state().Words[0].isEmpty());
    QVERIFY(t_->modal.allAnswered());
    // The content check names it once, not for every topic after it.
    const QString said = "The word list " + QDir::toNativeSeparators(path) + " has a faulty topic at " + problem;
    // Exactly once: the shifted or refused record must not also be reported again for every topic
    // read after it.
    QCOMPARE(checkContent(folder_->path() + '/').count(said), 1);
}

// The content check reads recordings as the program does: a pipe named as
// one is reported at once, never waited for.
void TestWordSets::contentCheckNeverWaitsForAPipe()
{
    const QString app = folder_->path() + '/';
    QDir(app).mkpath("Sounds/fruta");
    // A FIFO with no writer, given the name of a recording. If the check opened and read it like a
    // file, it would block.
    StuckFifo fifo(app + "Sounds/fruta/fruta0.wav");
    QVERIFY(fifo.created());
    const QStringList problems = checkContent(app);
    // Filtering by file name leaves only messages about this recording; exactly one is expected,
    // prefixed with the topic's title.
    QCOMPARE(problems.filter("fruta0.wav"), QStringList{"Fruta (1): " + app + "Sounds/fruta/fruta0.wav cannot be played"});
    QVERIFY(!fifo.readerWasStuck());
}

QString TestWordSets::writeUserSet(int count, const QString& separator)
{
    // User sets go in their own clase folder, away from the app's Pictures and Sounds.
    const QString folder = folder_->path() + "/clase/";
    QDir().mkpath(folder);
    return writeUserWordSet(folder, "lista", numberedWords(count), ".txt", separator);
}

void TestWordSets::userFileSizes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("loads");
    // The accepted counts run from 9 to 101 words; one fewer or one more is refused with the
    // invalid-file message.
    QTest::newRow("8 words") << 8 << false;
    QTest::newRow("9 words") << 9 << true;
    QTest::newRow("101 words") << 101 << true;
    QTest::newRow("102 words") << 102 << false;
}

void TestWordSets::userFileSizes()
{
    QFETCH(int, count);
    QFETCH(bool, loads);
    SharedState& s = t_->state();
    // Nine earlier words, so a refusal can be shown to clear only Words[0].
    s.Words = {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"};
    s.WordFilePath = writeUserSet(count);
    if (!loads)
        t_->modal.respond([&](QDialog& box) { QCOMPARE(messageText(box), "  Invalid file ! \n" + s.WordFilePath); });
    t_->app.wordSets().LoadUserSet();
    QVERIFY(t_->modal.allAnswered());
    QCOMPARE(t_->modal.unexpected, QStringList());
    if (!loads) {
        QVERIFY(s.Words[0].isEmpty());
        QCOMPARE(s.Words[8], "a8");  // the earlier set's other words are left alone
        return;
    }
    QVERIFY(s.OwnFiles);
    QCOMPARE(s.TopicStem, "lista");
    QCOMPARE(s.UserWordFolder, folder_->path() + "/clase/");
    QSet<int> drawn;
    // Each of the nine slots holds the file's word at its picture index, and the sound shares that
    // index. The set check proves the nine are distinct, and the max check proves they all lie in
    // the file.
    for (int k = 0; k < 9; ++k) {
        QCOMPARE(s.Words[k], QStringLiteral("palabra%1").arg(s.PictureIndex[k]));
        QCOMPARE(s.SoundIndex[k], s.PictureIndex[k]);
        drawn << s.PictureIndex[k];
    }
    QCOMPARE(drawn.size(), 9);
    QVERIFY(*std::max_element(drawn.begin(), drawn.end()) < count);
}

void TestWordSets::userWordsOnOneLine()
{
    SharedState& s = t_->state();
    s.WordFilePath = writeUserSet(9, ", ");
    // The expected indices match each value times nine rounded down, with repeats drawn again. 0.0
    // gives 0 twice, so 0.5 gives 4; later 0.45 gives 4 again and is skipped, so 0.67 gives 6. 5,
    // the one index left, comes last.
    t_->random.script = {0.0, 0.0, 0.5, 0.99, 0.12, 0.23, 0.34, 0.45, 0.67, 0.78, 0.89};
    t_->app.wordSets().LoadUserSet();
    // A repeat is drawn again: 0.0 twice gives word 0 then, from 0.5, word 4.
    const std::array<int, 9> expected{0, 4, 8, 1, 2, 3, 6, 7, 5};
    for (int k = 0; k < 9; ++k)
        QCOMPARE(s.PictureIndex[k], expected[k]);
    QCOMPARE(s.Words[1], "palabra4");
    // A user set names its picture and its sound by full path in its own folder, unlike the
    // relative media of built-in topics.
    QCOMPARE(wordPicturePath(s, 1), folder_->path() + "/clase/lista4.jpg");
    QCOMPARE(wordSoundMedia(s, 1), folder_->path() + "/clase/lista4.wav");
}

void TestWordSets::missingUserPicture()
{
    SharedState& s = t_->state();
    s.WordFilePath = writeUserSet(9);
    const QString missing = folder_->path() + "/clase/lista5.jpg";
    // Removing lista5.jpg leaves one picture missing, and the message names that file alone.
    QFile::remove(missing);
    t_->modal.respond([&](QDialog& box) { QCOMPARE(messageText(box), "  Picture(s) not found ! \n" + missing); });
    t_->app.wordSets().LoadUserSet();
    QVERIFY(t_->modal.allAnswered());
    QVERIFY(s.Words[0].isEmpty());
    // The stem and the own-files flag are already set, even though the load failed on the picture.
    QVERIFY(s.OwnFiles);
    QCOMPARE(s.TopicStem, "lista");
}

void TestWordSets::userPictureThatIsNotAPicture()
{
    SharedState& s = t_->state();
    s.WordFilePath = writeUserSet(9);
    const QString broken = folder_->path() + "/clase/lista2.jpg";
    // The file exists under the right name but cannot be decoded, which is a different message
    // from a missing file.
    writeFile(broken, "this is not a picture");
    t_->modal.respond([&](QDialog& box) { QCOMPARE(messageText(box), "  Picture(s) cannot be read ! \n" + broken); });
    t_->app.wordSets().LoadUserSet();
    QVERIFY(t_->modal.allAnswered());
    QVERIFY(s.Words[0].isEmpty());
}

// A few hundred bytes whose header claims 20000 x 20000 pixels: decoding
// them would take gigabytes and minutes, so the header alone refuses them.
void TestWordSets::userPictureClaimingGiganticSize()
{
    SharedState& s = t_->state();
    s.WordFilePath = writeUserSet(9);
    const QString huge = folder_->path() + "/clase/lista3.jpg";
    // jpegClaiming builds a small file whose header claims the given size. The next line checks it
    // stays under 1000 bytes.
    const QByteArray bytes = jpegClaiming(QSize(20000, 20000));
    QVERIFY(bytes.size() < 1000);
    writeFile(huge, bytes);
    t_->modal.respond([&](QDialog& box) {
        QCOMPARE(messageText(box),
                 "  Picture(s) cannot be read ! \n" + huge + u"\n20000 × 20000 pixels: more than 50 megapixels"_qs);
    });
    t_->app.wordSets().LoadUserSet();
    QVERIFY(t_->modal.allAnswered());
    QVERIFY(s.Words[0].isEmpty());
}

// What a careful tester, or a classroom computer, puts where a word file
// should be. Every one is refused with the usual message, at once.
void TestWordSets::badUserFiles_data()
{
    QTest::addColumn<QString>("kind");  // what lista.txt is: a "file" of these bytes, or something else
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray eightWords = "uno,dos,tres,cuatro,cinco,seis,siete,ocho";
    // A fixed seed makes the noise the same on every run. The fill takes a count of 32-bit values,
    // so 1024 / 4 = 256.
    QByteArray noise(1024, '\0');
    QRandomGenerator bytes(16);
    bytes.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);

    QTest::newRow("random bytes") << "file" << noise;
    // Nine fields but every one empty, so no word can be drawn.
    QTest::newRow("nine empty quoted fields") << "file" << QByteArray("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"");
    // Nine quoted spaces, one per line: blank words count as empty.
    QTest::newRow("nine blank quoted fields") << "file" << QByteArray("\" \"\n").repeated(9);
    QTest::newRow("eight words, one empty field") << "file" << eightWords + ",\"\"";
    QTest::newRow("eight words, an empty line") << "file" << eightWords + "\r\n\r\n";
    QTest::newRow("a NUL in a word") << "file" << eightWords + QByteArray(",nue\0ve", 7);
    QTest::newRow("a control code in a word") << "file" << eightWords + ",nue\x1Bve";
    const QString nineWords = eightWords + ",nueve";
    QTest::newRow("UTF-16 without a byte-order mark")
        << "file" << QByteArray(reinterpret_cast<const char*>(nineWords.utf16()), nineWords.size() * 2);
    // "w," repeated 101 times then "w" gives 102 fields, one more than the largest accepted count.
    QTest::newRow("102 fields on one line") << "file" << QByteArray("w,").repeated(101) + "w";
    // 921600 commas make almost a million empty fields, none of them a word.
    QTest::newRow("900 kB of commas") << "file" << QByteArray(900 * 1024, ',');
    // Nine valid words followed by 1100 KiB of x, which takes the file over a megabyte.
    QTest::newRow("over a megabyte") << "file" << eightWords + ",nueve," + QByteArray(1100 * 1024, 'x');
    QTest::newRow("a FIFO") << "fifo" << QByteArray();
    QTest::newRow("a link to /dev/zero") << "zero" << QByteArray();
    QTest::newRow("a folder") << "folder" << QByteArray();
}

void TestWordSets::badUserFiles()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    SharedState& s = t_->state();
    s.WordFilePath = writeUserSet(9);
    // The written list is removed so that each kind below can take its name.
    QFile::remove(s.WordFilePath);
    // Held until the end of the test so the FIFO still exists while LoadUserSet opens the path.
    std::unique_ptr<StuckFifo> fifo;
    if (kind == "file")
        writeFile(s.WordFilePath, bytes);
    else if (kind == "fifo")
        fifo = std::make_unique<StuckFifo>(s.WordFilePath);
    else if (kind == "zero")
        QVERIFY(QFile::link("/dev/zero", s.WordFilePath));
    else
        QVERIFY(QDir().mkdir(s.WordFilePath));

    t_->modal.respond([&](QDialog& box) { QCOMPARE(messageText(box), "  Invalid file ! \n" + s.WordFilePath); });
    t_->app.wordSets().LoadUserSet();
    QVERIFY(t_->modal.allAnswered());
    QVERIFY(s.Words[0].isEmpty());
    // Only meaningful for the FIFO row: no reader was left blocked on it.
    QVERIFY(!fifo || !fifo->readerWasStuck());
}

void TestWordSets::unicodeUserFile()
{
    // What a common editor saves as "Unicode": UTF-16 with a byte-order mark.
    const QString words = u"el niño\r\nla cigüeña\r\nel ñandú\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni"_qs;
    // Both byte orders are tried, each written with its byte-order mark.
    for (const auto order : {QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        SharedState& s = t_->state();
        s.WordFilePath = writeUserSet(9);
        QStringEncoder encode(order, QStringEncoder::Flag::WriteBom);
        writeFile(s.WordFilePath, encode(words));
        // 0.0, 0.12 and 0.23 draw the first three words in file order, so the accented words can
        // be compared in known slots.
        t_->random.script = {0.0, 0.12, 0.23, 0.34, 0.45, 0.56, 0.67, 0.78, 0.89};
        t_->app.wordSets().LoadUserSet();
        QCOMPARE(s.Words[0], u"el niño"_qs);
        QCOMPARE(s.Words[1], u"la cigüeña"_qs);
        QCOMPARE(s.WordsUpper[2], u"EL ÑANDÚ"_qs);
        QCOMPARE(t_->modal.shown, QStringList());
    }
}

void TestWordSets::emptyFieldsAreNeverDrawn()
{
    // An empty word drawn first would leave Words(0) empty: no set, and no
    // word why. The words keep their place in the file, which names their
    // pictures.
    SharedState& s = t_->state();
    const QString folder = folder_->path() + "/clase/";
    QDir().mkpath(folder);
    // The empty fields at positions 0 and 3 keep their places, so uno is picture 1 and nueve is
    // picture 10.
    QStringList words{"", "uno", "dos", "", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
    s.WordFilePath = writeUserWordSet(folder, "lista", words, ".txt", ",");
    t_->random.script = {0.0, 0.0, 0.99};
    t_->app.wordSets().LoadUserSet();
    QCOMPARE(t_->modal.shown, QStringList());
    QCOMPARE(s.Words[0], "uno");
    QCOMPARE(s.PictureIndex[0], 1);
    QCOMPARE(s.Words[1], "nueve");
    QCOMPARE(s.PictureIndex[1], 10);
    for (int k = 0; k < 9; ++k)
        QCOMPARE(s.Words[k], words[s.PictureIndex[k]]);
}

void TestWordSets::shortPath()
{
    // A path of fewer characters than ".txt" (a name typed in the file
    // dialog, relative to the working folder) has nothing to cut.
    const QString folder = folder_->path() + "/clase/";
    QDir().mkpath(folder);
    // A file named just ab in clase, with no stem before the extension given.
    writeUserWordSet(folder, "", numberedWords(9), "ab");
    const QString before = QDir::currentPath();
    // ab is a relative path, so it is found through the working folder. The folder is restored
    // before the checks, so a failed check cannot leave it changed.
    QDir::setCurrent(folder);
    SharedState& s = t_->state();
    s.WordFilePath = "ab";
    t_->app.wordSets().LoadUserSet();
    QDir::setCurrent(before);
    QCOMPARE(t_->modal.shown, QStringList());
    // With nothing to cut, both the stem and the folder stay empty, and the words still load.
    QCOMPARE(s.TopicStem, "");
    QCOMPARE(s.UserWordFolder, "");
    QVERIFY(!s.Words[0].isEmpty());
}

QTEST_MAIN(TestWordSets)
#include "test_word_sets.moc"
