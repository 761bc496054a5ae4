// SPDX-License-Identifier: GPL-3.0-or-later
// Reading WAV files of every common layout, and the two ways to play them.
#include "core/SdlSoundPlayer.h"
#include "core/WavDecoder.h"
#include "core/WordSets.h"
#include "support/StuckFifo.h"
#include "support/TestApp.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <future>

namespace {

// How long a device may take to play what it was given. The wait ends as soon
// as it has; a sanitized build on a busy machine can take several seconds.
constexpr int DeviceWaitMs = 30000;

void put16(QByteArray& b, quint16 v) { b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2); }
void put32(QByteArray& b, quint32 v) { b.append(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4); }

// A WAVE file with the given header fields and sample bytes.
QByteArray wav(quint16 format, int channels, int bits, const QByteArray& samples, bool extensible = false)
{
    QByteArray fmt;
    put16(fmt, extensible ? 0xFFFE : format);
    put16(fmt, channels);
    put32(fmt, 22050);
    put32(fmt, 22050 * channels * bits / 8);
    put16(fmt, channels * bits / 8);
    put16(fmt, bits);
    if (extensible) {
        put16(fmt, 22);
        put16(fmt, bits);
        put32(fmt, 0);
        put16(fmt, format);
        fmt.append(14, '\0');
    }
    QByteArray file = "RIFF";
    put32(file, 4 + 8 + fmt.size() + 8 + samples.size());
    file += "WAVEfmt ";
    put32(file, fmt.size());
    file += fmt;
    file += "LIST";  // a chunk the reader must step over
    put32(file, 3);
    file += QByteArray("abc\0", 4);
    file += "data";
    put32(file, samples.size());
    return file + samples;
}

QByteArray riffHeader() { return QByteArray("RIFF\0\0\0\0WAVE", 12); }

// A chunk the reader must step over, whose size says how far.
QByteArray chunk(const char* name, quint32 claimedSize, const QByteArray& body)
{
    QByteArray b = name;
    put32(b, claimedSize);
    return b + body;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

template <typename T>
QByteArray bytesOf(std::initializer_list<T> values)
{
    QByteArray b;
    for (T v : values)
        b.append(reinterpret_cast<const char*>(&v), sizeof v);
    return b;
}

// Stands in for the audio device: lists the sounds it was given, or, while
// `frozen`, never lets go of one, as a stopped sound server does; while
// `missing`, it is not there at all.
class FakeOutput : public SoundOutput {
public:
    struct Log {
        std::mutex mutex;
        std::condition_variable changed;
        QList<int> sampleCounts;  // one entry per sound started
        QList<std::chrono::steady_clock::time_point> missedAt;  // one per sound that found no device
        int rests = 0;
        bool frozen = false;
        bool released = false;
        bool missing = false;
    };
    explicit FakeOutput(std::shared_ptr<Log> log) : log_(std::move(log)) {}

    bool play(const Pcm16& sound, const std::function<bool()>&) override
    {
        std::unique_lock lock(log_->mutex);
        if (log_->missing) {
            log_->missedAt << std::chrono::steady_clock::now();
            return false;
        }
        log_->sampleCounts << static_cast<int>(sound.samples.size() / 2);
        log_->changed.notify_all();
        log_->changed.wait(lock, [this] { return !log_->frozen || log_->released; });
        return true;
    }

    void rest() override
    {
        std::lock_guard lock(log_->mutex);
        ++log_->rests;
        log_->changed.notify_all();
    }

private:
    std::shared_ptr<FakeOutput::Log> log_;
};

ThreadedSoundPlayer::OutputMaker fakeOutput(const std::shared_ptr<FakeOutput::Log>& log)
{
    return [log] { return std::make_unique<FakeOutput>(log); };
}

// The samples that SDL's disk driver wrote, as the device would have played them.
QList<qint16> samplesIn(const QString& rawFile)
{
    QFile f(rawFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    const auto* first = reinterpret_cast<const qint16*>(bytes.constData());
    return QList<qint16>(first, first + bytes.size() / 2);
}

// A mono sound at 22050 Hz holding one value throughout.
QByteArray steadyWav(qint16 value, int frames)
{
    QByteArray samples;
    for (int i = 0; i < frames; ++i)
        samples += bytesOf<qint16>({value});
    return wav(1, 1, 16, samples);
}

// Whether the log reached `count` sounds within a few seconds.
bool started(FakeOutput::Log& log, int count)
{
    std::unique_lock lock(log.mutex);
    return log.changed.wait_for(lock, std::chrono::seconds(5), [&] { return log.sampleCounts.size() >= count; });
}

}  // namespace

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void decodes_data();
    void decodes();
    void refuses_data();
    void refuses();
    void playsOnlyFilesThatOpen();
    void neverWaitsForAPipe();
    void playerSkipsWhatItCannotPlay();
    void playerRestsTheDeviceWhenQuiet();
    void playerLooksForAMissingDeviceOnlyNowAndThen();
    void soundComesBackWithTheDevice();
    void playerEndsAtOnceWhenTheDeviceIsStuck();
    void playerSurvivesAnything();
    void newestSoundCutsTheOldOnTheDevice();
    void wordWithoutRecordingIsSpoken();
    void playerSpeaksOnItsThreadAndNewestWins();
};

void TestSound::initTestCase()
{
    // SDL plays into a file, in real time, instead of the machine's speakers.
    qputenv("SDL_AUDIODRIVER", "disk");
}

void TestSound::decodes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<qint16>>("samples");
    QTest::newRow("8-bit") << wav(1, 1, 8, QByteArray("\x80\xFF\x00", 3)) << 1 << QList<qint16>{0, 32512, -32768};
    QTest::newRow("16-bit stereo") << wav(1, 2, 16, bytesOf<qint16>({100, -100})) << 2 << QList<qint16>{100, -100};
    QTest::newRow("24-bit") << wav(1, 1, 24, QByteArray("\x00\x10\x00\x00\x00\x80", 6)) << 1 << QList<qint16>{16, -32768};
    QTest::newRow("32-bit") << wav(1, 1, 32, bytesOf<qint32>({0x12345678, -65536})) << 1 << QList<qint16>{0x1234, -1};
    QTest::newRow("float") << wav(3, 1, 32, bytesOf<float>({0.5f, -1.0f, 2.0f})) << 1 << QList<qint16>{16384, -32767, 32767};
    QTest::newRow("double") << wav(3, 1, 64, bytesOf<double>({-0.5})) << 1 << QList<qint16>{-16384};
    QTest::newRow("extensible 16-bit") << wav(1, 1, 16, bytesOf<qint16>({7}), true) << 1 << QList<qint16>{7};
    QTest::newRow("extensible float") << wav(3, 1, 32, bytesOf<float>({0.25f}), true) << 1 << QList<qint16>{8192};
    // Not every device plays 7.1: more than two channels are mixed into one.
    QTest::newRow("8 channels") << wav(1, 8, 16, bytesOf<qint16>({800, 0, 0, 0, 0, 0, 0, 0, -8, -8, -8, -8, -8, -8, -8, -8}))
                                << 1 << QList<qint16>{100, -8};
    QTest::newRow("7 channels") << wav(1, 7, 16, bytesOf<qint16>({70, 70, 70, 70, 70, 70, 70})) << 1 << QList<qint16>{70};
    QTest::newRow("odd chunk padded") << riffHeader() + chunk("JUNK", 1, QByteArray("x\0", 2))
                                             + wav(1, 1, 16, bytesOf<qint16>({5})).mid(12)
                                      << 1 << QList<qint16>{5};
}

void TestSound::decodes()
{
    QFETCH(QByteArray, file);
    QFETCH(int, channels);
    QFETCH(QList<qint16>, samples);
    const std::optional<Pcm16> pcm = decodeWav(file);
    QVERIFY(pcm);
    QCOMPARE(pcm->sampleRate, 22050);
    QCOMPARE(pcm->channels, channels);
    const auto* got = reinterpret_cast<const qint16*>(pcm->samples.constData());
    QCOMPARE(QList<qint16>(got, got + pcm->samples.size() / 2), samples);
}

void TestSound::refuses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("OggS and more bytes here");
    QTest::newRow("ADPCM") << wav(2, 1, 4, QByteArray(8, '\0'));
    QTest::newRow("12-bit") << wav(1, 1, 12, QByteArray(8, '\0'));
    QTest::newRow("no channels") << wav(1, 0, 16, QByteArray(8, '\0'));
    QTest::newRow("no data chunk") << wav(1, 1, 16, {}).chopped(8);
    // A chunk claiming nearly 4 GiB once made the chunk walk wrap round to
    // where it started and loop for ever.
    QTest::newRow("chunk size that wraps") << riffHeader() + chunk("JUNK", 0xFFFFFFF8u, QByteArray(16, 'x'));
    QTest::newRow("largest chunk size") << riffHeader() + chunk("JUNK", 0xFFFFFFFFu, QByteArray(16, 'x'));
    QTest::newRow("data before fmt") << riffHeader() + chunk("data", 2, "ab") + wav(1, 1, 16, {}).mid(12);
    QTest::newRow("9 channels") << wav(1, 9, 16, QByteArray(18, '\0'));
}

void TestSound::refuses()
{
    QFETCH(QByteArray, file);
    QVERIFY(!decodeWav(file));
}

void TestSound::playsOnlyFilesThatOpen()
{
    QTemporaryDir folder;
    TestApp t(folder.path());
    QDir(folder.path()).mkpath("Sounds/fruta");
    QFile file(folder.path() + "/Sounds/fruta/fruta1.wav");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(wav(1, 1, 16, bytesOf<qint16>({1})));
    file.close();

    t.app.sound().PlayEffect("missing.wav");
    t.app.sound().PlayEffect("fruta/fruta1.wav");
    t.app.sound().PlayFile(folder.path() + "/nowhere/word.wav");
    t.app.sound().PlayFile(file.fileName());
    QCOMPARE(t.player.played, (QStringList{file.fileName(), file.fileName()}));

    t.state().SoundEffectsOn = false;
    t.app.PlayEffectIfOn("fruta/fruta1.wav");
    QCOMPARE(t.player.played.size(), 2);
}

void TestSound::neverWaitsForAPipe()
{
    // A FIFO named like a recording would hold the window in open() until
    // someone wrote to it.
    QTemporaryDir folder;
    TestApp t(folder.path());
    StuckFifo fifo(folder.path() + "/palabra0.wav");
    QVERIFY(fifo.created());
    t.app.sound().PlayFile(folder.path() + "/palabra0.wav");
    QVERIFY(!fifo.readerWasStuck());
    QVERIFY(t.player.played.isEmpty());
}

void TestSound::playerSkipsWhatItCannotPlay()
{
    // The sound thread opens the file a second time, when it may have become
    // anything; what it cannot play it skips, and the next sound still plays.
    QTemporaryDir folder;
    const QString good = folder.path() + "/good.wav", broken = folder.path() + "/broken.wav";
    writeFile(good, wav(1, 1, 16, bytesOf<qint16>({1, 2, 3})));
    writeFile(broken, riffHeader() + chunk("JUNK", 0xFFFFFFF8u, QByteArray(16, 'x')));
    StuckFifo fifo(folder.path() + "/pipe.wav");
    auto log = std::make_shared<FakeOutput::Log>();
    {
        ThreadedSoundPlayer player(fakeOutput(log));
        for (const QString& path : {broken, folder.path() + "/pipe.wav", folder.path() + "/missing.wav", good}) {
            player.play(path);
            QTest::qWait(30);  // one at a time, so that none replaces another before it starts
        }
        QVERIFY(started(*log, 1));
    }
    QVERIFY(!fifo.readerWasStuck());
    QCOMPARE(log->sampleCounts, QList<int>{3});
}

void TestSound::playerRestsTheDeviceWhenQuiet()
{
    // The device is let go once after the last sound, not before the first,
    // and taken again by the next sound.
    QTemporaryDir folder;
    const QString good = folder.path() + "/good.wav";
    writeFile(good, wav(1, 1, 16, bytesOf<qint16>({1, 2})));
    auto log = std::make_shared<FakeOutput::Log>();
    const auto rests = [&log] {
        std::lock_guard lock(log->mutex);
        return log->rests;
    };
    ThreadedSoundPlayer player(fakeOutput(log), {.restAfter = std::chrono::milliseconds(40)});
    QTest::qWait(120);
    QCOMPARE(rests(), 0);
    for (int sound = 1; sound <= 2; ++sound) {
        player.play(good);
        QVERIFY(started(*log, sound));
        QTRY_COMPARE(rests(), sound);
        QTest::qWait(120);
        QCOMPARE(rests(), sound);  // once, not again and again
    }
}

void TestSound::playerLooksForAMissingDeviceOnlyNowAndThen()
{
    // Looking for a device that is not there takes the sound system a while
    // (and ALSA printed its failure each time), so it is not done for every
    // sound, but again after a pause; the first sound after the device came
    // back plays.
    constexpr auto SearchAgain = std::chrono::milliseconds(300);
    QTemporaryDir folder;
    const QString good = folder.path() + "/good.wav";
    writeFile(good, wav(1, 1, 16, bytesOf<qint16>({1, 2})));
    auto log = std::make_shared<FakeOutput::Log>();
    log->missing = true;
    ThreadedSoundPlayer player(fakeOutput(log), {.searchAgainAfter = SearchAgain});
    QElapsedTimer sounding;
    sounding.start();
    while (sounding.elapsed() < 1200) {
        player.play(good);
        QTest::qWait(40);
    }
    {
        std::lock_guard lock(log->mutex);
        QVERIFY(log->missedAt.size() >= 2);
        for (qsizetype i = 1; i < log->missedAt.size(); ++i)
            QVERIFY(log->missedAt[i] - log->missedAt[i - 1] >= SearchAgain);
        log->missing = false;
    }
    const auto played = [&log] {
        std::lock_guard lock(log->mutex);
        return log->sampleCounts.size();
    };
    QTRY_VERIFY_WITH_TIMEOUT((player.play(good), played() >= 1), DeviceWaitMs);
}

void TestSound::soundComesBackWithTheDevice()
{
    // SDL's disk driver cannot play into a folder that is not there: no
    // device. Once the folder is made, the device is found again.
    QTemporaryDir folder;
    const QString sound = folder.path() + "/sound.wav", heard = folder.path() + "/later/heard.raw";
    writeFile(sound, steadyWav(1000, 2205));
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(heard));
    SdlSoundPlayer player({.searchAgainAfter = std::chrono::milliseconds(200)});
    player.play(sound);
    QTest::qWait(100);
    QVERIFY(QDir(folder.path()).mkdir("later"));
    // Each try leaves the sound time to be heard whole: a new sound would cut it.
    QElapsedTimer waited;
    waited.start();
    while (!samplesIn(heard).contains(1000) && waited.elapsed() < DeviceWaitMs) {
        player.play(sound);
        QTest::qWait(500);
    }
    QVERIFY(samplesIn(heard).contains(1000));
}

void TestSound::playerEndsAtOnceWhenTheDeviceIsStuck()
{
    // A frozen sound server never returns from a write: "Salir" must end the
    // program anyway.
    QTemporaryDir folder;
    const QString good = folder.path() + "/good.wav";
    writeFile(good, wav(1, 1, 16, bytesOf<qint16>({1})));
    auto log = std::make_shared<FakeOutput::Log>();
    log->frozen = true;
    auto player = std::make_unique<ThreadedSoundPlayer>(fakeOutput(log));
    player->play(good);
    QVERIFY(started(*log, 1));

    auto ending = std::async(std::launch::async, [&player] { player.reset(); });
    const bool ended = ending.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    {
        std::lock_guard lock(log->mutex);
        log->released = true;  // the server wakes again, so that nothing is left hanging
    }
    log->changed.notify_all();
    ending.wait();
    QVERIFY(ended);
}

void TestSound::playerSurvivesAnything()
{
    // A burst of good, bad and missing files neither blocks nor crashes, and
    // the player shuts down cleanly, even while another player opens and
    // closes the audio device on its own thread (mono and stereo sounds
    // each need the device opened afresh).
    QTemporaryDir folder;
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(folder.path() + "/heard.raw"));
    const QString good = folder.path() + "/good.wav", stereo = folder.path() + "/stereo.wav",
                  bad = folder.path() + "/bad.wav";
    for (const auto& [path, bytes] : {std::pair{good, wav(1, 1, 16, QByteArray(4410, '\0'))},
                                      std::pair{stereo, wav(1, 2, 16, QByteArray(4410, '\0'))},
                                      std::pair{bad, QByteArray("RIFF\xff\xff\xff\xffWAVEfmt ")}}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    SdlSoundPlayer player;
    for (int i = 0; i < 20; ++i) {
        SdlSoundPlayer other;
        for (const QString& path : {good, bad, folder.path() + "/missing.wav", stereo}) {
            player.play(path);
            other.play(path);
            QTest::qWait(2);
        }
    }
}

void TestSound::newestSoundCutsTheOldOnTheDevice()
{
    constexpr int LongFrames = 5 * 22050, ShortFrames = 2205;
    QTemporaryDir folder;
    const QString longSound = folder.path() + "/long.wav", shortSound = folder.path() + "/short.wav";
    const QString heard = folder.path() + "/heard.raw";
    writeFile(longSound, steadyWav(1000, LongFrames));
    writeFile(shortSound, steadyWav(-1000, ShortFrames));
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(heard));
    {
        SdlSoundPlayer player;
        player.play(longSound);
        QTRY_VERIFY_WITH_TIMEOUT(samplesIn(heard).contains(1000), DeviceWaitMs);
        player.play(shortSound);
        QTRY_COMPARE_WITH_TIMEOUT(samplesIn(heard).count(-1000), ShortFrames, DeviceWaitMs);
    }
    // The short sound is heard whole, and the long one stops where it began.
    const QList<qint16> samples = samplesIn(heard);
    const qsizetype cut = samples.indexOf(-1000);
    QVERIFY(samples.count(1000) < LongFrames / 2);
    QVERIFY(!samples.mid(cut).contains(1000));
}

void TestSound::wordWithoutRecordingIsSpoken()
{
    // Built-in and own sets alike: the recording when there is one, else the
    // word itself, spoken as it is shown.
    QTemporaryDir folder;
    TestApp t;
    t.state().TopicTitle = "Fruta (1)";
    t.app.wordSets().LoadBuiltInSet();
    t.app.sound().PlayWord(2);
    QCOMPARE(t.player.played, QStringList{t.state().SoundsFolder + wordSoundMedia(t.state(), 2)});

    const QStringList words{"el búho", "la oca", "el pez", "la rana", "el oso", "la vaca", "el gato", "la foca", "el pato"};
    t.state().WordFilePath = writeUserWordSet(folder.path() + "/", "granja", words);
    t.app.wordSets().LoadUserSet();
    QVERIFY(t.state().OwnFiles);
    writeFile(wordSoundPath(t.state(), 0), wav(1, 1, 16, bytesOf<qint16>({1})));
    t.player.played.clear();
    t.app.sound().PlayWord(0);
    t.app.sound().PlayWord(1);
    QCOMPARE(t.player.played, QStringList{wordSoundPath(t.state(), 0)});
    QCOMPARE(t.player.said, QStringList{t.state().Words[1]});
}

void TestSound::playerSpeaksOnItsThreadAndNewestWins()
{
    QTemporaryDir folder;
    const QString spoken = folder.path() + "/spoken.wav", other = folder.path() + "/other.wav";
    writeFile(spoken, wav(1, 1, 16, bytesOf<qint16>({1, 2, 3, 4})));
    writeFile(other, wav(1, 1, 16, bytesOf<qint16>({1, 2})));
    std::promise<void> speaking;
    std::shared_future<void> mayFinish = speaking.get_future().share();
    std::atomic<int> spokenTexts = 0;
    auto log = std::make_shared<FakeOutput::Log>();
    ThreadedSoundPlayer player(fakeOutput(log), {}, [&](const QString& text) -> std::optional<QString> {
        ++spokenTexts;
        if (text == "slow")
            mayFinish.wait();
        return spoken;
    });
    player.say("la oca");
    QVERIFY(started(*log, 1));
    // A sound asked for while a word is still being spoken is played instead.
    player.say("slow");
    QTRY_COMPARE(spokenTexts.load(), 2);
    player.play(other);
    speaking.set_value();
    QVERIFY(started(*log, 2));
    QTest::qWait(50);
    std::lock_guard lock(log->mutex);
    QCOMPARE(log->sampleCounts, (QList<int>{4, 2}));
}

QTEST_MAIN(TestSound)
#include "test_sound.moc"
