// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own content: every topic, picture and sound it ships is there
// and in the form the program reads.
#include "core/Topics.h"
#include "core/WavDecoder.h"
#include "core/WordSets.h"
#include "support/TestApp.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

const QString Content = QStringLiteral(LORVANTA_DATA_DIR "/");
const QSize WordPictureSize(250, 180);
// Each word picture is also drawn at twice the size, for large screens, as
// "<stem><n>@2x.jpg" beside it.
const QString DoubleSizeMark = QStringLiteral("@2x");

// Below this peak (-30 dB of full scale) a sound counts as silence.
constexpr int AudiblePeak = 1024;

// A spoken word starts and ends on silence, so that nothing clicks: its first
// and last 20 ms stay under -40 dB of full scale.
constexpr double QuietEdgeSeconds = 0.02;
constexpr int QuietEdgePeak = 328;

// Nor does the voice stop at full level: the 10 ms that end 15 ms before its
// last sound are at least 10 dB under its loudest 10 ms.
constexpr double LevelWindowSeconds = 0.01;
constexpr double ReleaseLeadSeconds = 0.015;
constexpr double ReleaseDropDb = 10;

// Two pictures of one topic must differ at a glance. Both are shrunk to a
// thumbnail of this size, and their colours compared pixel by pixel: under
// this mean difference (of 255 per channel) they count as look-alikes, such
// as one compass with only its needle moved (3.5), one box with the ball
// moved a little (3.3) or one calendar leaf with another number (4.4). Two
// laughing faces, one with heart eyes, come closest of what tells apart (5.4).
const QSize Thumbnail(25, 18);
constexpr double LookAlikeDistance = 5.0;

enum class Expect { Audible, Silent };

struct WavFormat {
    quint16 code = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bits = 0;
};

// The "fmt " chunk of a RIFF WAVE file, wherever it lies among the chunks.
std::optional<WavFormat> formatOf(const QByteArray& file)
{
    if (!file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const char* chunk = file.constData() + at;
        const quint32 size = qFromLittleEndian<quint32>(chunk + 4);
        if (file.mid(at, 4) == "fmt " && size >= 16 && at + 8 + 16 <= file.size()) {
            const char* f = chunk + 8;
            return WavFormat{qFromLittleEndian<quint16>(f), qFromLittleEndian<quint16>(f + 2),
                             qFromLittleEndian<quint32>(f + 4), qFromLittleEndian<quint16>(f + 14)};
        }
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

int peakOf(const Pcm16& pcm)
{
    const auto* samples = reinterpret_cast<const qint16*>(pcm.samples.constData());
    const qsizetype count = pcm.samples.size() / 2;
    int peak = 0;
    for (qsizetype i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

// What is wrong with a built-in sound, or nothing. Built-in sounds are 16-bit
// PCM, mono, at 22 050 Hz, and the program's own decoder reads them.
QString problemWithSound(const QString& path, Expect expect = Expect::Audible)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return path + " cannot be opened";
    const QByteArray bytes = file.readAll();
    const std::optional<WavFormat> format = formatOf(bytes);
    if (!format || format->code != 1 || format->bits != 16 || format->channels != 1
        || format->sampleRate != 22050)
        return path + " is not 16-bit PCM mono at 22 050 Hz";
    const std::optional<Pcm16> pcm = decodeWav(bytes);
    if (!pcm || pcm->samples.isEmpty())
        return path + " holds no sound the program can play";
    const bool audible = peakOf(*pcm) >= AudiblePeak;
    if (audible != (expect == Expect::Audible))
        return path + (audible ? " is not silent" : " is silent");
    return {};
}

// How loud the voice still is just before it dies away, in dB of its loudest
// 10 ms: the 10 ms that end 15 ms before the last sample that is not zero.
double releaseDropOf(const qint16* samples, qsizetype count, int sampleRate)
{
    const qsizetype window = LevelWindowSeconds * sampleRate;
    qsizetype end = count;
    while (end > 0 && samples[end - 1] == 0)
        --end;
    const qsizetype lead = ReleaseLeadSeconds * sampleRate;
    if (end < lead + window)
        return 0;
    const auto energy = [&](qsizetype from) {
        double sum = 0;
        for (qsizetype i = from; i < from + window; ++i)
            sum += double(samples[i]) * samples[i];
        return sum;
    };
    double loudest = 0;
    for (qsizetype from = 0; from + window <= count; from += sampleRate / 1000)
        loudest = std::max(loudest, energy(from));
    return 10 * std::log10(std::max(energy(end - lead - window), 1.0) / loudest);
}

// What is wrong with a word's recording beyond its format: an end that is not
// silent, or a voice that stops rather than dies away.
QString problemWithEdges(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return path + " cannot be opened";
    const std::optional<Pcm16> pcm = decodeWav(file.readAll());
    if (!pcm)
        return path + " cannot be decoded";
    const auto* samples = reinterpret_cast<const qint16*>(pcm->samples.constData());
    const qsizetype count = pcm->samples.size() / 2;
    const qsizetype edge = std::min<qsizetype>(count, QuietEdgeSeconds * pcm->sampleRate);
    const auto loudest = [&](qsizetype from) {
        int peak = 0;
        for (qsizetype i = from; i < from + edge; ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        return peak;
    };
    if (loudest(0) > QuietEdgePeak)
        return path + " does not start on silence";
    if (loudest(count - edge) > QuietEdgePeak)
        return path + " does not end on silence";
    const double release = releaseDropOf(samples, count, pcm->sampleRate);
    if (release > -ReleaseDropDb)
        return path + QStringLiteral(" stops at %1 dB of its loudest").arg(release, 0, 'f', 1);
    return {};
}

double secondsOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const std::optional<Pcm16> pcm = decodeWav(file.readAll());
    return pcm ? pcm->samples.size() / 2.0 / pcm->channels / pcm->sampleRate : 0;
}

// What is wrong with a picture, or nothing.
QString problemWithPicture(const QString& path, QSize size)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        return path + " cannot be read: " + reader.errorString();
    if (image.size() != size)
        return QStringLiteral("%1 is %2 x %3").arg(path).arg(image.width()).arg(image.height());
    return {};
}

QImage thumbnailOf(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB888)
        .scaled(Thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The mean difference of two thumbnails' colour channels, 0 (the same) to 255.
double distanceOf(const QImage& a, const QImage& b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* p = a.constScanLine(y);
        const uchar* q = b.constScanLine(y);
        for (int x = 0; x < a.width() * 3; ++x)
            sum += std::abs(int(p[x]) - int(q[x]));
    }
    return double(sum) / (a.width() * a.height() * 3);
}

}  // namespace

class TestContent : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTopic_data();
    void everyTopic();
    void topicsHaveTheirOwnFolders();
    void picturesOfATopicDiffer_data();
    void picturesOfATopicDiffer();
    void noPictureServesTwoWords();
    void boardPicturesAndArtwork_data();
    void boardPicturesAndArtwork();
    void letterNames_data();
    void letterNames();
    void effectsAndMusic_data();
    void effectsAndMusic();

private:
    // Loads topic t through the program's own loader; false if it is not found.
    bool load(int t);

    std::unique_ptr<TestApp> t_;
};

void TestContent::initTestCase()
{
    t_ = std::make_unique<TestApp>(Content);
}

bool TestContent::load(int t)
{
    SharedState& s = t_->state();
    s.Words[0].clear();
    s.TopicTitle = TopicTitleOf(t);
    t_->app.wordSets().LoadBuiltInSet();
    return !s.Words[0].isEmpty();
}

void TestContent::everyTopic_data()
{
    QTest::addColumn<int>("topic");
    for (int t = 0; t < TopicCount; ++t)
        QTest::newRow(qPrintable(TopicTitleOf(t))) << t;
}

// The topic is in the master list with nine different words, and every word
// has its picture and its recording.
void TestContent::everyTopic()
{
    QFETCH(int, topic);
    QVERIFY2(load(topic), "the title is not in Words_s.txt");
    const SharedState& s = t_->state();
    QCOMPARE(s.WordCount, 9);
    const QSet<QString> words(s.Words.begin(), s.Words.begin() + 9);
    QVERIFY2(words.size() == 9 && !words.contains(QString()), "nine different words");

    QStringList pictures;
    for (int n = 0; n < 9; ++n) {
        pictures << wordPicturePath(s, n);
        const QString sound = s.SoundsFolder + wordSoundMedia(s, n);
        for (const QString& problem : {problemWithSound(sound), problemWithEdges(sound)})
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // Second pictures ("<stem><n>a.jpg") too, where the topic has them, and
    // every picture drawn at twice the size, which must have its own picture.
    const QDir folder(s.PicturesFolder + s.TopicStem);
    QStringList doubleSize;
    for (const QString& name : folder.entryList({"*.jpg"}, QDir::Files, QDir::Name))
        (name.endsWith(DoubleSizeMark + ".jpg") ? doubleSize : pictures) << folder.filePath(name);
    pictures.removeDuplicates();
    for (const QString& picture : std::as_const(pictures)) {
        const QString problem = problemWithPicture(picture, WordPictureSize);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    QCOMPARE(doubleSize.size(), 9);
    for (const QString& picture : std::as_const(doubleSize)) {
        const QString own = QString(picture).remove(DoubleSizeMark);
        QVERIFY2(pictures.contains(own), qPrintable(picture + " has no picture of its own size"));
        const QString problem = problemWithPicture(picture, WordPictureSize * 2);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void TestContent::topicsHaveTheirOwnFolders()
{
    QSet<QString> stems;
    for (int t = 0; t < TopicCount; ++t) {
        QVERIFY2(load(t), qPrintable(TopicTitleOf(t)));
        stems << t_->state().TopicStem;
    }
    QCOMPARE(stems.size(), TopicCount);
}

void TestContent::picturesOfATopicDiffer_data()
{
    everyTopic_data();
}

// In "Juego de memoria" the cards are pairs of one picture, and every game asks
// a learner to tell the nine pictures apart: no two may be nearly the same.
void TestContent::picturesOfATopicDiffer()
{
    QFETCH(int, topic);
    QVERIFY(load(topic));
    const SharedState& s = t_->state();
    QList<QImage> thumbnails;
    for (int n = 0; n < 9; ++n)
        thumbnails << thumbnailOf(wordPicturePath(s, n));
    QStringList lookAlikes;
    for (int i = 0; i < 9; ++i) {
        for (int j = i + 1; j < 9; ++j) {
            const double distance = distanceOf(thumbnails[i], thumbnails[j]);
            if (distance < LookAlikeDistance)
                lookAlikes << QStringLiteral("%1 / %2 (%3)").arg(s.Words[i], s.Words[j])
                                  .arg(distance, 0, 'f', 1);
        }
    }
    QVERIFY2(lookAlikes.isEmpty(), qPrintable("look alike: " + lookAlikes.join(", ")));
}

// A mixed set of words must never show one picture for two answers.
void TestContent::noPictureServesTwoWords()
{
    QHash<QByteArray, QString> wordOfPicture;
    QStringList shared;
    for (int t = 0; t < TopicCount; ++t) {
        QVERIFY(load(t));
        const SharedState& s = t_->state();
        for (int n = 0; n < 9; ++n) {
            QFile file(wordPicturePath(s, n));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
            const QString word = s.Words[n];
            const QString other = wordOfPicture.value(hash);
            if (other.isEmpty())
                wordOfPicture.insert(hash, word);
            else if (other != word)
                shared << other + " = " + word;
        }
    }
    QVERIFY2(shared.isEmpty(), qPrintable("one picture for two words: " + shared.join(", ")));
}

void TestContent::boardPicturesAndArtwork_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const char* name : {"blue.jpg", "red.jpg", "question_mark.jpg", "santa fe stucco.bmp"})
        QTest::newRow(name) << "Pictures/" + QString(name) << WordPictureSize;
    for (const char* name : {"blue", "red", "question_mark"})
        QTest::newRow(name) << "Pictures/" + QString(name) + DoubleSizeMark + ".jpg" << WordPictureSize * 2;
    QTest::newRow("menu picture") << "art/menu.jpg" << QSize(929, 687);
    QTest::newRow("menu picture at 2x") << "art/menu@2x.jpg" << QSize(1858, 1374);
    QTest::newRow("menu picture at 3x") << "art/menu@3x.jpg" << QSize(2787, 2061);
    QTest::newRow("cover") << "art/cover.jpg" << QSize(928, 686);
    QTest::newRow("icon") << "art/icon.png" << QSize(256, 256);
}

void TestContent::boardPicturesAndArtwork()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QString problem = problemWithPicture(Content + path, size);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestContent::letterNames_data()
{
    QTest::addColumn<QString>("file");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        QTest::newRow(QByteArray(1, letter)) << QStringLiteral("Alphabet/Alphabet%1.wav").arg(int(letter));
}

void TestContent::letterNames()
{
    QFETCH(QString, file);
    const QString sound = t_->state().SoundsFolder + file;
    for (const QString& problem : {problemWithSound(sound), problemWithEdges(sound)})
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestContent::effectsAndMusic_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Expect>("expect");
    QTest::addColumn<double>("shortest");  // seconds
    QTest::addColumn<double>("longest");
    QTest::newRow("Blank") << "Blank.wav" << Expect::Silent << 0.01 << 0.5;
    QTest::newRow("dingdong") << "dingdong.wav" << Expect::Audible << 0.2 << 3.0;
    QTest::newRow("error") << "error.wav" << Expect::Audible << 0.1 << 3.0;
    QTest::newRow("success") << "success.wav" << Expect::Audible << 1.0 << 3.0;
    QTest::newRow("laugh") << "laugh.wav" << Expect::Audible << 0.3 << 3.0;
    QTest::newRow("uhu") << "uhu.wav" << Expect::Audible << 0.2 << 3.0;
    QTest::newRow("complete") << "complete.wav" << Expect::Audible << 0.2 << 3.0;
    QTest::newRow("click") << "click.wav" << Expect::Audible << 0.005 << 0.1;
    // The menu starts the music again every 16 050 ms: it must be over by then.
    QTest::newRow("music") << "music_s.wav" << Expect::Audible << 5.0 << 16.0;
}

void TestContent::effectsAndMusic()
{
    QFETCH(QString, file);
    QFETCH(Expect, expect);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    const QString path = t_->state().SoundsFolder + file;
    const QString problem = problemWithSound(path, expect);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const double seconds = secondsOf(path);
    QVERIFY2(seconds >= shortest && seconds <= longest, qPrintable(QString::number(seconds) + " s"));
}

QTEST_MAIN(TestContent)
#include "test_content.moc"
