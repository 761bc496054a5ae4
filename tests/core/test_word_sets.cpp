// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the built-in topics and a user's own word files.
#include "support/TestApp.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList numberedWords(int count)
{
    QStringList words;
    for (int i = 0; i < count; ++i)
        words << QStringLiteral("palabra%1").arg(i);
    return words;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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
    void userFileSizes_data();
    void userFileSizes();
    void userWordsOnOneLine();
    void missingUserPicture();
    void userPictureThatIsNotAPicture();

private:
    // A user file of `count` words in the folder, with a picture for each.
    QString writeUserSet(int count, const QString& separator = "\r\n");

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<TestApp> t_;
};

void TestWordSets::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    const QString app = folder_->path() + '/';
    QDir(app).mkpath("Pictures/fruta");
    writeFile(app + "Words_s.txt",
              "\"Adjetivos (1)\",adj,grande,peque\xF1o,alto,bajo,gordo,delgado,nuevo,viejo,r\xE1pido\r\n"
              "Fruta (1),fruta,la manzana,la pera,el pl\xE1tano,la uva,la fresa,la naranja,el lim\xF3n,la pi\xF1"
              "a,la cereza\r\n");
    for (int n = 0; n < 9; ++n)
        writePicture(app + QStringLiteral("Pictures/fruta/fruta%1.jpg").arg(n));
    t_ = std::make_unique<TestApp>(app);
}

void TestWordSets::builtInSetByTitle()
{
    SharedState& s = t_->state();
    s.TopicTitle = "Fruta (1)";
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
    for (const QString& title : {u"Fruta (1) "_qs, u"fruta (1)"_qs, u"Adjetívos (1)"_qs}) {
        SharedState& s = t_->state();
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

QString TestWordSets::writeUserSet(int count, const QString& separator)
{
    const QString folder = folder_->path() + "/clase/";
    QDir().mkpath(folder);
    return writeUserWordSet(folder, "lista", numberedWords(count), ".txt", separator);
}

void TestWordSets::userFileSizes_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("loads");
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
    s.Words = {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"};
    s.WordFilePath = writeUserSet(count);
    if (!loads)
        t_->modal.respond([](QDialog& box) { QCOMPARE(messageText(box), "  Invalid file ! "); });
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
    t_->random.script = {0.0, 0.0, 0.5, 0.99, 0.12, 0.23, 0.34, 0.45, 0.67, 0.78, 0.89};
    t_->app.wordSets().LoadUserSet();
    // A repeat is drawn again: 0.0 twice gives word 0 then, from 0.5, word 4.
    const std::array<int, 9> expected{0, 4, 8, 1, 2, 3, 6, 7, 5};
    for (int k = 0; k < 9; ++k)
        QCOMPARE(s.PictureIndex[k], expected[k]);
    QCOMPARE(s.Words[1], "palabra4");
    QCOMPARE(wordPicturePath(s, 1), folder_->path() + "/clase/lista4.jpg");
    QCOMPARE(wordSoundMedia(s, 1), folder_->path() + "/clase/lista4.wav");
}

void TestWordSets::missingUserPicture()
{
    SharedState& s = t_->state();
    s.WordFilePath = writeUserSet(9);
    QFile::remove(folder_->path() + "/clase/lista5.jpg");
    t_->modal.respond([](QDialog& box) { QCOMPARE(messageText(box), "  Picture(s) not found ! "); });
    t_->app.wordSets().LoadUserSet();
    QVERIFY(t_->modal.allAnswered());
    QVERIFY(s.Words[0].isEmpty());
    QVERIFY(s.OwnFiles);
    QCOMPARE(s.TopicStem, "lista");
}

void TestWordSets::userPictureThatIsNotAPicture()
{
    SharedState& s = t_->state();
    s.WordFilePath = writeUserSet(9);
    writeFile(folder_->path() + "/clase/lista2.jpg", "this is not a picture");
    t_->modal.respond([](QDialog& box) { QCOMPARE(messageText(box), "  Picture(s) not found ! "); });
    t_->app.wordSets().LoadUserSet();
    QVERIFY(t_->modal.allAnswered());
    QVERIFY(s.Words[0].isEmpty());
}

QTEST_MAIN(TestWordSets)
#include "test_word_sets.moc"
