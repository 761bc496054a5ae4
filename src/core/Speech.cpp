// SPDX-License-Identifier: GPL-3.0-or-later
#include "Speech.h"

#include "LoadedLibrary.h"
#include "WordRecording.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <espeak-ng/speak_lib.h>

#include <mutex>

namespace {

// The settings of the built-in recordings (tools/sound/speech.py): any
// change here must change VoiceVersion too, so that no word is kept spoken
// the old way.
constexpr const char* VoiceName = "es";
constexpr int WordsPerMinute = 130;
constexpr int Pitch = 50;
constexpr int Amplitude = 70;  // below full, so that no word clips before it is levelled
constexpr const char* VoiceVersion = "es-130-50-70/2";

// espeak-ng brings the sound libraries of its own player along (a sound
// server's client, ALSA, codecs), which would lengthen every start-up: the
// library is loaded when the first word is to be spoken, and these are the
// calls the program makes of it.
#define ESPEAK_CALLS(CALL)                                                                           \
    CALL(espeak_Initialize) CALL(espeak_SetVoiceByName) CALL(espeak_SetParameter)                    \
    CALL(espeak_SetSynthCallback) CALL(espeak_Synth) CALL(espeak_Terminate)

struct Espeak {
#define ESPEAK_POINTER(name) decltype(&::name) name = nullptr;
    ESPEAK_CALLS(ESPEAK_POINTER)
#undef ESPEAK_POINTER

    // Loads espeak-ng; nothing when the machine does not have it.
    static std::optional<Espeak> load()
    {
        LoadedLibrary library({{"espeak-ng", 1}, {"libespeak-ng", -1}});  // libespeak-ng.so.1, libespeak-ng.dll
        Espeak espeak;
#define ESPEAK_FIND(name) &&library.find(espeak.name, #name)
        const bool found = library.loaded() ESPEAK_CALLS(ESPEAK_FIND);
#undef ESPEAK_FIND
        return found ? std::optional(espeak) : std::nullopt;
    }
};

// espeak-ng keeps one voice for the whole process and is not safe on two
// threads at once: every use goes through this, which loads and starts the
// voice on first use and lets it go when the program ends.
class Voice {
public:
    static Voice& instance()
    {
        static Voice voice;
        return voice;
    }

    std::optional<Pcm16> say(const QByteArray& utf8)
    {
        const std::lock_guard lock(mutex_);
        if (!ready())
            return std::nullopt;
        heard_.clear();
        const espeak_ERROR result = espeak_->espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0,
                                                 POS_CHARACTER, 0, espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, this);
        if (result != EE_OK)
            return std::nullopt;
        return Pcm16{sampleRate_, 1, std::exchange(heard_, {})};
    }

    ~Voice()
    {
        const std::lock_guard lock(mutex_);
        if (sampleRate_ > 0)
            espeak_->espeak_Terminate();
    }

private:
    Voice() = default;

    bool ready()
    {
        if (tried_)
            return sampleRate_ > 0;
        tried_ = true;
        espeak_ = Espeak::load();
        if (!espeak_)
            return false;
        // DONT_EXIT: without its data the library would end the program.
        const int rate = espeak_->espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0)
            return false;
        if (espeak_->espeak_SetVoiceByName(VoiceName) != EE_OK) {
            espeak_->espeak_Terminate();
            return false;
        }
        espeak_->espeak_SetParameter(espeakRATE, WordsPerMinute, 0);
        espeak_->espeak_SetParameter(espeakPITCH, Pitch, 0);
        espeak_->espeak_SetParameter(espeakVOLUME, Amplitude, 0);
        espeak_->espeak_SetSynthCallback(&Voice::heard);
        sampleRate_ = rate;
        return true;
    }

    static int heard(short* samples, int count, espeak_EVENT* events)
    {
        if (samples && count > 0) {
            auto* voice = static_cast<Voice*>(events->user_data);
            voice->heard_.append(reinterpret_cast<const char*>(samples), count * 2);  // native = little-endian here
        }
        return 0;
    }

    std::mutex mutex_;
    bool tried_ = false;
    std::optional<Espeak> espeak_;
    int sampleRate_ = 0;
    QByteArray heard_;
};

}  // namespace

std::optional<Pcm16> speak(const QString& text)
{
    const std::optional<Pcm16> raw = Voice::instance().say(text.trimmed().toUtf8());
    if (!raw)
        return std::nullopt;
    Pcm16 finished = finishRecording(*raw);
    if (finished.samples.isEmpty())
        return std::nullopt;
    return finished;
}

QString speechCacheFolder()
{
    QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty())
        cache = QDir::temp().filePath(QStringLiteral("lorvanta-cache"));
    return QDir(cache).filePath(QStringLiteral("speech"));
}

QString SpeechCache::pathFor(const QString& text) const
{
    const QByteArray key = QByteArray(VoiceVersion) + '\n' + text.toUtf8();
    const QString name = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex());
    return QDir(folder_).filePath(name + ".wav");
}

std::optional<QString> SpeechCache::wavFile(const QString& text)
{
    const QString path = pathFor(text);
    if (QFileInfo(path).isFile())
        return path;
    const std::optional<Pcm16> spoken = speak(text);
    if (!spoken || !QDir().mkpath(folder_))
        return std::nullopt;
    // Written whole or not at all: a program ended mid-way leaves no half word.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encodeWav(*spoken)) < 0 || !file.commit())
        return std::nullopt;
    return path;
}
