// SPDX-License-Identifier: GPL-3.0-or-later
// Words said by the program's own voice, finished like the built-in
// recordings and kept so that each is spoken once.
#include "core/RegularFile.h"
#include "core/Speech.h"
#include "core/WordRecording.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace {

constexpr int Rate = 22050;

Pcm16 mono(const QList<qint16>& values)
{
    QByteArray bytes(values.size() * 2, '\0');
    for (int i = 0; i < values.size(); ++i)
        qToLittleEndian(values[i], bytes.data() + 2 * i);
    return {Rate, 1, bytes};
}

QList<qint16> valuesOf(const Pcm16& sound)
{
    QList<qint16> values;
    for (qsizetype i = 0; i + 1 < sound.samples.size(); i += 2)
        values << qFromLittleEndian<qint16>(sound.samples.constData() + i);
    return values;
}

int peakOf(const QList<qint16>& values)
{
    int peak = 0;
    for (qint16 v : values)
        peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

// Frames in `ms` at the test rate.
int frames(double ms) { return static_cast<int>(std::lround(ms * Rate / 1000)); }

// `ms` of a room's hiss at about `hiss`, with a voice's steady tone at
// `voice` over it.
QList<qint16> room(int ms, int hiss, int voice = 0)
{
    QList<qint16> values;
    for (int i = 0; i < frames(ms); ++i)
        values << static_cast<qint16>((i % 2 ? voice : -voice) + hiss * ((i * 7919) % 13 - 6) / 6);
    return values;
}

}  // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private slots:
    void finishingTrimsLevelsFadesAndPads();
    void finishingSilenceGivesNothing();
    void microphoneSilenceFollowsTheRoom_data();
    void microphoneSilenceFollowsTheRoom();
    void wavRoundTrips();
    void speaksLikeTheBuiltInRecordings();
    void cacheSpeaksEachWordOnce();
};

void TestSpeech::finishingTrimsLevelsFadesAndPads()
{
    // 100 ms of hiss under the silence level, a second of a steady tone at a
    // quarter of full scale, then hiss again.
    QList<qint16> raw(frames(100), 20);
    for (int i = 0; i < Rate; ++i)
        raw << static_cast<qint16>(i % 2 ? 8000 : -8000);
    raw << QList<qint16>(frames(100), -20);
    const QList<qint16> done = valuesOf(finishRecording(mono(raw)));

    const int pad = frames(50);
    QCOMPARE(done.size(), Rate + 2 * pad);  // the hiss gone, 50 ms of silence either side
    QCOMPARE(done.mid(0, pad), QList<qint16>(pad, 0));
    QCOMPARE(done.mid(done.size() - pad), QList<qint16>(pad, 0));
    QCOMPARE(peakOf(done), 29204);  // -1 dB of full scale
    // Faded in over 8 ms and released over 40: nothing clicks at either end.
    QCOMPARE(done[pad], 0);
    QVERIFY(std::abs(done[pad + frames(4)]) < 20000);
    QCOMPARE(std::abs(done[pad + frames(8) + 1]), 29204);
    QCOMPARE(done[done.size() - pad - 1], 0);
    QVERIFY(std::abs(done[done.size() - pad - frames(20)]) < 29204 / 3);  // 12 dB down half way
    QCOMPARE(std::abs(done[done.size() - pad - frames(41)]), 29204);
}

void TestSpeech::finishingSilenceGivesNothing()
{
    QVERIFY(finishRecording(mono(QList<qint16>(Rate, 10))).samples.isEmpty());
    QVERIFY(finishRecording(mono({})).samples.isEmpty());
}

void TestSpeech::microphoneSilenceFollowsTheRoom_data()
{
    QTest::addColumn<int>("hiss");
    QTest::addColumn<int>("voice");
    QTest::addColumn<int>("keptMs");  // what is left of the 500 ms of voice; 0 for nothing said
    QTest::newRow("a silent room") << 0 << 8000 << 500;
    QTest::newRow("a quiet room") << 20 << 8000 << 500;
    QTest::newRow("a humming room") << 400 << 8000 << 500;
    QTest::newRow("a loud room, a soft voice") << 1500 << 4000 << 500;
    QTest::newRow("the room and nobody") << 400 << 0 << 0;
    QTest::newRow("nothing at all") << 0 << 0 << 0;
}

void TestSpeech::microphoneSilenceFollowsTheRoom()
{
    QFETCH(int, hiss);
    QFETCH(int, voice);
    QFETCH(int, keptMs);
    const Pcm16 heard = mono(room(300, hiss) + room(500, hiss, voice) + room(400, hiss));
    const Pcm16 finished = finishRecording(heard, roomSilence(heard));
    QCOMPARE(finished.samples.size() / 2, keptMs ? frames(keptMs) + 2 * frames(50) : 0);
    QVERIFY(roomSilence(heard) >= VoiceSilence);
}

void TestSpeech::wavRoundTrips()
{
    const Pcm16 sound = mono({0, 1, -1, 32767, -32768});
    const std::optional<Pcm16> back = decodeWav(encodeWav(sound));
    QVERIFY(back);
    QCOMPARE(back->sampleRate, Rate);
    QCOMPARE(back->channels, 1);
    QCOMPARE(back->samples, sound.samples);
}

void TestSpeech::speaksLikeTheBuiltInRecordings()
{
    // The voice and settings that made the shipped recordings: the same word
    // comes out as long as its recording, give or take a little.
    const std::optional<QByteArray> file =
        readRegularFile(LORVANTA_DATA_DIR "/Sounds/transporte/transporte0.wav", 1 << 22);
    QVERIFY(file);
    const std::optional<Pcm16> shipped = decodeWav(*file);
    QVERIFY(shipped);
    const std::optional<Pcm16> spoken = speak(QStringLiteral("el coche"));
    QVERIFY2(spoken, "espeak-ng with its Spanish voice data (espeak-ng-data) is needed");
    QCOMPARE(spoken->sampleRate, shipped->sampleRate);
    QCOMPARE(spoken->channels, 1);
    const double ratio = double(spoken->samples.size()) / shipped->samples.size();
    QVERIFY2(ratio > 0.9 && ratio < 1.1, qPrintable(QString::number(ratio)));
    QCOMPARE(peakOf(valuesOf(*spoken)), 29204);
    QVERIFY(!speak(QStringLiteral("   ")));
}

void TestSpeech::cacheSpeaksEachWordOnce()
{
    QTemporaryDir folder;
    SpeechCache cache(folder.path() + "/speech");
    const std::optional<QString> first = cache.wavFile(QStringLiteral("la ñandú"));
    QVERIFY(first);
    QVERIFY(decodeWav(*readRegularFile(*first, 1 << 22)));
    // The kept file is used as it is: marked, it comes back marked.
    QFile kept(*first);
    QVERIFY(kept.open(QIODevice::Append));
    kept.write("kept");
    kept.close();
    const qint64 size = QFileInfo(*first).size();
    QCOMPARE(cache.wavFile(QStringLiteral("la ñandú")), first);
    QCOMPARE(QFileInfo(*first).size(), size);
    QVERIFY(cache.pathFor(QStringLiteral("el ñandú")) != *first);

    SpeechCache unwritable(folder.path() + "/speech/" + QFileInfo(*first).fileName() + "/below");
    QVERIFY(!unwritable.wavFile(QStringLiteral("la oca")));
}

QTEST_GUILESS_MAIN(TestSpeech)
#include "test_speech.moc"
