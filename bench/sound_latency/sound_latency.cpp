// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a sound is heard: from a PlayEffect call, through the program's
// own player, to the first sample of the recording reaching the sound
// server's sink; and from a new sound (the silent "Blank.wav") to the old one
// being cut. The baseline is a bare pa_simple stream writing the same file in
// the same run. Both are heard on the monitor of the server's default sink,
// which should be a null sink: run it under bench/with-null-sink.sh.
//
// A word without a recording is spoken first: the first time it is said,
// the voice speaks it into the cache; after that it plays from there. Both
// are timed from the call to the first sample of the voice heard, against
// the bare stream writing the same spoken word.
//
// The monitor is recorded with a small latency, which the null sink then
// keeps too: both paths are heard at the sink's fastest pace, and what the
// figures show is what each path itself adds.
//
//   bench_sound_latency [content folder] [rounds]
#include "app/ProgramSoundPlayer.h"
#include "core/ContentFolder.h"
#include "core/RegularFile.h"
#include "core/SharedState.h"
#include "core/Speech.h"
#include "core/WavDecoder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int RecordRate = 44100;
constexpr int Loud = 300;            // a sample above this is sound, not silence
constexpr int SilentRunMs = 15;      // this much below it is silence
constexpr const char* Word = "adjetivos1/adjetivos10.wav";
constexpr const char* Music = "music_s.wav";

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Records the monitor of the default sink all the time, and says when a
// given sample was heard.
class Monitor {
public:
    Monitor()
    {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, RecordRate, 1};
        pa_buffer_attr attr{static_cast<uint32_t>(-1), 0, 0, 0, static_cast<uint32_t>(RecordRate * 2 * 2 / 1000)};
        int error = 0;
        stream_ = pa_simple_new(nullptr, "bench monitor", PA_STREAM_RECORD, "@DEFAULT_MONITOR@", "monitor", &spec,
                                nullptr, &attr, &error);
        if (!stream_) {
            std::fprintf(stderr, "cannot record the sink's monitor: %s\n", pa_strerror(error));
            std::exit(2);
        }
        thread_ = std::thread([this] { record(); });
    }
    ~Monitor()
    {
        stop_ = true;
        thread_.join();
        pa_simple_free(stream_);
    }

    // The number of samples recorded so far.
    size_t now()
    {
        std::lock_guard lock(mutex_);
        return samples_.size();
    }

    // When the first loud sample at or after `from` was heard; nothing if
    // none came before `until` samples.
    std::optional<Clock::time_point> firstLoud(size_t from)
    {
        std::lock_guard lock(mutex_);
        for (size_t i = from; i < samples_.size(); ++i)
            if (std::abs(samples_[i]) > Loud)
                return timeOf(i);
        return std::nullopt;
    }

    // When the first run of silence at or after `from` began.
    std::optional<Clock::time_point> firstSilence(size_t from)
    {
        std::lock_guard lock(mutex_);
        const size_t run = RecordRate * SilentRunMs / 1000;
        size_t quiet = 0;
        for (size_t i = from; i < samples_.size(); ++i) {
            quiet = std::abs(samples_[i]) > Loud ? 0 : quiet + 1;
            if (quiet == run)
                return timeOf(i + 1 - run);
        }
        return std::nullopt;
    }

private:
    struct Read {
        size_t end;  // samples recorded after this read
        Clock::time_point at;
    };

    void record()
    {
        std::vector<int16_t> chunk(RecordRate / 500);  // 2 ms
        while (!stop_) {
            if (pa_simple_read(stream_, chunk.data(), chunk.size() * 2, nullptr) != 0)
                return;
            const Clock::time_point at = Clock::now();
            std::lock_guard lock(mutex_);
            samples_.insert(samples_.end(), chunk.begin(), chunk.end());
            reads_.push_back({samples_.size(), at});
        }
    }

    // A sample was heard when the read that brought it returned, less the
    // samples that came after it in that read.
    Clock::time_point timeOf(size_t sample) const
    {
        const auto read = std::upper_bound(reads_.begin(), reads_.end(), sample,
                                           [](size_t s, const Read& r) { return s < r.end; });
        const double later = static_cast<double>(read->end - sample) / RecordRate;
        return read->at - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(later));
    }

    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::vector<int16_t> samples_;
    std::vector<Read> reads_;
};

Pcm16 decoded(const QString& path)
{
    const std::optional<QByteArray> file = readRegularFile(path, 100 * 1024 * 1024);
    const std::optional<Pcm16> pcm = file ? decodeWav(*file) : std::nullopt;
    if (!pcm || pcm->channels != 1) {
        std::fprintf(stderr, "cannot read %s as a mono WAV\n", qPrintable(path));
        std::exit(1);
    }
    return *pcm;
}

// How long a sound is quiet before its first loud sample.
Clock::duration leadIn(const Pcm16& sound)
{
    const auto* s = reinterpret_cast<const int16_t*>(sound.samples.constData());
    const qsizetype count = sound.samples.size() / 2;
    qsizetype i = 0;
    while (i < count && std::abs(s[i]) <= Loud)
        ++i;
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(double(i) / sound.sampleRate));
}

// The baseline: a bare stream with the server's own buffer sizes, opened
// for one sound, that plays as soon as one sample has arrived.
class BareStream {
public:
    explicit BareStream(int rate)
    {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, static_cast<uint32_t>(rate), 1};
        const auto serverChooses = static_cast<uint32_t>(-1);
        const auto oneSample = static_cast<uint32_t>(pa_frame_size(&spec));
        pa_buffer_attr attr{serverChooses, serverChooses, oneSample, serverChooses, serverChooses};
        stream_ = pa_simple_new(nullptr, "bench baseline", PA_STREAM_PLAYBACK, nullptr, "baseline", &spec, nullptr,
                                &attr, nullptr);
        if (!stream_) {
            std::fprintf(stderr, "no sound server\n");
            std::exit(2);
        }
    }
    ~BareStream() { pa_simple_free(stream_); }
    BareStream(const BareStream&) = delete;
    BareStream& operator=(const BareStream&) = delete;

    // Queues the first `ms` of the sound, all at once.
    void write(const Pcm16& sound, int ms)
    {
        const qsizetype bytes = std::min<qsizetype>(sound.samples.size(), qsizetype(sound.sampleRate) * 2 * ms / 1000);
        pa_simple_write(stream_, sound.samples.constData(), static_cast<size_t>(bytes), nullptr);
    }
    void flush() { pa_simple_flush(stream_, nullptr); }

private:
    pa_simple* stream_ = nullptr;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// Waits until the sink has been silent for a moment, so that the tail of
// one sound is never taken for the start of the next.
void waitForQuiet(Monitor& monitor)
{
    for (;;) {
        const size_t from = monitor.now();
        std::this_thread::sleep_for(250ms);
        if (!monitor.firstLoud(from))
            return;
    }
}

// Starts a sound with `play` and returns the ms until its first sample was
// heard, less its own quiet lead-in; -1 when it was never heard.
double timeToFirstSample(Monitor& monitor, Clock::duration lead, const std::function<void()>& play)
{
    waitForQuiet(monitor);
    const size_t from = monitor.now();
    const Clock::time_point start = Clock::now();
    play();
    std::this_thread::sleep_for(700ms);
    const std::optional<Clock::time_point> heard = monitor.firstLoud(from);
    return heard ? msBetween(start, *heard - lead) : -1;
}

// Starts the music with `play`, cuts it 400 ms after it was heard with `cut`,
// and returns the ms from the cut to silence on the sink.
double timeToCut(Monitor& monitor, const std::function<void()>& play, const std::function<void()>& cut)
{
    waitForQuiet(monitor);
    const size_t from = monitor.now();
    play();
    std::optional<Clock::time_point> heard;
    for (int wait = 0; !(heard = monitor.firstLoud(from)); ++wait) {
        if (wait == 1000)
            return -1;  // never heard
        std::this_thread::sleep_for(2ms);
    }
    std::this_thread::sleep_until(*heard + 400ms);
    const size_t cutAt = monitor.now();
    const Clock::time_point start = Clock::now();
    cut();
    std::this_thread::sleep_for(400ms);
    const std::optional<Clock::time_point> silent = monitor.firstSilence(cutAt);
    return silent ? std::max(0.0, msBetween(start, *silent)) : -1;
}

// The ratio of two figures of a few ms, each measured to about a ms: the
// difference says more, and is printed too.
void printRatio(const char* what, const std::vector<double>& bare, const std::vector<double>& program)
{
    const double b = median(bare), p = median(program);
    std::printf("%-30s bare %5.1f ms, program %5.1f ms, ratio %.2f (program %+.1f ms)\n", what, b, p,
                p / std::max(b, 1.0), p - b);
}

// Words of the master list said by the voice, a new one each round for the
// first time and the same one again from the cache.
void measureSpokenWords(Monitor& monitor, int rounds)
{
    static const char* const Words[] = {"la jirafa", "el elefante", "la mariposa", "el tiburón", "la tortuga",
                                        "el canguro", "la ballena", "el cocodrilo", "la serpiente", "el pingüino"};
    QTemporaryDir cacheFolder;
    auto cache = std::make_shared<SpeechCache>(cacheFolder.path());
    SdlSoundPlayer player({}, [cache](const QString& text) { return cache->wavFile(text); });
    std::vector<double> bare, first, again;
    double voiceStarting = -1;
    for (int round = 0; round <= rounds && round < int(std::size(Words)); ++round) {
        const QString text = QString::fromUtf8(Words[round]);
        const double heardFirst = timeToFirstSample(monitor, {}, [&] { player.say(text); });
        const Pcm16 spoken = decoded(cache->pathFor(text));
        const double lead = std::chrono::duration<double, std::milli>(leadIn(spoken)).count();
        std::this_thread::sleep_for(300ms);
        const double heardAgain = timeToFirstSample(monitor, {}, [&] { player.say(text); }) - lead;
        double b;
        {
            BareStream stream(spoken.sampleRate);
            b = timeToFirstSample(monitor, {}, [&] { stream.write(spoken, 2000); }) - lead;
        }
        if (round == 0) {
            voiceStarting = heardFirst - lead;  // the voice loads its data once
            continue;
        }
        first.push_back(heardFirst - lead);
        again.push_back(heardAgain);
        bare.push_back(b);
        std::printf("spoken \"%s\": first time %.1f ms, again %.1f ms, bare %.1f ms\n", Words[round], first.back(),
                    again.back(), b);
    }
    std::printf("the voice's very first word (loading its data): %.1f ms\n", voiceStarting);
    printRatio("word spoken the first time:", bare, first);
    printRatio("the same word again (cached):", bare, again);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : contentFolder(QCoreApplication::applicationDirPath());
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 7;
    const SharedState state = SharedState::startingIn(folder);
    const Pcm16 word = decoded(state.SoundsFolder + Word);
    const Pcm16 music = decoded(state.SoundsFolder + Music);
    const Clock::duration wordLead = leadIn(word);
    std::printf("%s is quiet for its first %.1f ms\n", Word, std::chrono::duration<double, std::milli>(wordLead).count());

    Monitor monitor;
    // The program's player, made as the program makes it.
    ProgramSoundPlayer player;
    Sound sound(state, player);
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        // Wakes the sink and the recording up, so that the first round
        // measures the same as the others.
        BareStream bare(word.sampleRate);
        timeToFirstSample(monitor, wordLead, [&] { bare.write(word, 2000); });
    }

    std::vector<double> bareFirst, programFirst, programRested, bareCut, programCut;
    double firstEver = -1;
    for (int round = 0; round < rounds; ++round) {
        {
            BareStream bare(word.sampleRate);
            bareFirst.push_back(timeToFirstSample(monitor, wordLead, [&] { bare.write(word, 2000); }));
        }
        const double p = timeToFirstSample(monitor, wordLead, [&] { sound.PlayEffect(Word); });
        if (round == 0)
            firstEver = p;  // the player's first sound also connects to the server
        else
            programFirst.push_back(p);
        std::this_thread::sleep_for(500ms);
        {
            BareStream bare(music.sampleRate);
            bareCut.push_back(timeToCut(monitor, [&] { bare.write(music, 1500); }, [&] { bare.flush(); }));
        }
        std::this_thread::sleep_for(300ms);
        programCut.push_back(timeToCut(
            monitor, [&] { sound.PlayEffect(Music); }, [&] { sound.PlayEffect("Blank.wav"); }));
        std::this_thread::sleep_for(300ms);
        // Long enough without a sound for the player to let go of the server.
        std::this_thread::sleep_for(3250ms);
        programRested.push_back(timeToFirstSample(monitor, wordLead, [&] { sound.PlayEffect(Word); }));
        std::printf("round %d: first sample bare %.1f ms, program %.1f ms, after a pause %.1f ms;"
                    " cut bare %.1f ms, program %.1f ms\n",
                    round + 1, bareFirst.back(), p, programRested.back(), bareCut.back(), programCut.back());
    }
    measureSpokenWords(monitor, rounds);
    std::printf("program's very first sound (connecting to the server): %.1f ms\n", firstEver);
    std::printf("medians of %d rounds:\n", rounds);
    printRatio("click to first sample heard:", bareFirst, programFirst);
    printRatio("the same after a pause:", bareFirst, programRested);
    printRatio("new sound to old one cut:", bareCut, programCut);
    return 0;
}
