// SPDX-License-Identifier: GPL-3.0-or-later
// Reading WAV files of every common layout, and the two ways to play them.
#include "core/PulseSoundPlayer.h"
#include "core/WavDecoder.h"
#include "support/TestApp.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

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

template <typename T>
QByteArray bytesOf(std::initializer_list<T> values)
{
    QByteArray b;
    for (T v : values)
        b.append(reinterpret_cast<const char*>(&v), sizeof v);
    return b;
}

}  // namespace

class TestSound : public QObject {
    Q_OBJECT
private slots:
    void decodes_data();
    void decodes();
    void refuses_data();
    void refuses();
    void playsOnlyFilesThatOpen();
    void playerSurvivesAnything();
};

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

void TestSound::playerSurvivesAnything()
{
    // Whatever the machine's audio, a burst of good, bad and missing files
    // neither blocks nor crashes, and the player shuts down cleanly.
    QTemporaryDir folder;
    const QString good = folder.path() + "/good.wav", bad = folder.path() + "/bad.wav";
    for (const auto& [path, bytes] : {std::pair{good, wav(1, 1, 16, QByteArray(4410, '\0'))},
                                      std::pair{bad, QByteArray("RIFF\xff\xff\xff\xffWAVEfmt ")}}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    {
        PulseSoundPlayer player;
        for (int i = 0; i < 20; ++i) {
            player.play(good);
            player.play(bad);
            player.play(folder.path() + "/missing.wav");
        }
        QTest::qWait(50);
    }
}

QTEST_MAIN(TestSound)
#include "test_sound.moc"
