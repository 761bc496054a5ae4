// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WavDecoder.h"

#include <QString>
#include <optional>

// Spanish spoken by the voice that made the built-in recordings: espeak-ng's
// Castilian voice at 130 words a minute, finished like them (WordRecording.h).
// Speaking takes tens of milliseconds, so none of this runs on the window's
// thread. Safe to call from any thread: the voice speaks one text at a time.

// `text` spoken and finished; nothing when the voice cannot speak (its data
// are missing) or the text says nothing.
std::optional<Pcm16> speak(const QString& text);

// The user's cache folder for spoken words (under the XDG cache folder).
QString speechCacheFolder();

// Spoken words kept as WAV files in a folder, so that a word is spoken once
// and afterwards only played.
class SpeechCache {
public:
    explicit SpeechCache(QString folder) : folder_(std::move(folder)) {}

    // The file that holds `text` spoken: spoken and written now when it is
    // not kept yet. Nothing when it can be neither spoken nor written.
    std::optional<QString> wavFile(const QString& text);
    // Where `text` spoken is kept, whether or not it is there yet.
    QString pathFor(const QString& text) const;
    const QString& folder() const { return folder_; }

private:
    QString folder_;
};
