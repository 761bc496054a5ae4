// SPDX-License-Identifier: GPL-3.0-or-later
#include "ThreadedSoundPlayer.h"

#include "WavDecoder.h"

#include <condition_variable>
#include <mutex>
#include <optional>

// A sound to play: a file, or a text to speak first.
struct ThreadedSoundPlayer::Request {
    QString path;
    QString text;
};

struct ThreadedSoundPlayer::HandOver {
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Request> next;  // the sound waiting to start
    bool ending = false;
    bool ended = false;  // the sound thread has let go of its device

    // The next sound to start, taken; nothing once the player is ending, or
    // once `quietFor` (when given) has passed without a sound.
    std::optional<Request> waitForNext(std::optional<std::chrono::milliseconds> quietFor)
    {
        std::unique_lock lock(mutex);
        const auto ready = [this] { return ending || next; };
        if (quietFor)
            wake.wait_for(lock, *quietFor, ready);
        else
            wake.wait(lock, ready);
        if (ending)
            return std::nullopt;
        return std::exchange(next, std::nullopt);
    }

    bool isEnding()
    {
        std::lock_guard lock(mutex);
        return ending;
    }

    // Whether a newer sound, or the end, waits behind the one playing.
    bool interrupted()
    {
        std::lock_guard lock(mutex);
        return ending || next;
    }

    void markEnded()
    {
        {
            std::lock_guard lock(mutex);
            ended = true;
        }
        wake.notify_all();
    }
};

ThreadedSoundPlayer::ThreadedSoundPlayer(OutputMaker makeOutput, SoundPauses pauses, Speaker speaker)
    : handOver_(std::make_shared<HandOver>()), endWait_(pauses.endWait)
{
    thread_ = std::thread([handOver = handOver_, makeOutput = std::move(makeOutput), pauses,
                           speaker = std::move(speaker)] {
        // The file to play for a request; a text is spoken first, unless a
        // newer sound came in while it was.
        const auto fileOf = [&](const Request& request) -> QString {
            if (request.text.isEmpty())
                return request.path;
            const std::optional<QString> spoken = speaker ? speaker(request.text) : std::nullopt;
            return spoken && !handOver->interrupted() ? *spoken : QString();
        };
        {
            const std::unique_ptr<SoundOutput> output = makeOutput();
            bool resting = true;  // nothing played since the device last rested
            std::chrono::steady_clock::time_point nextSearch;  // when a missing device is looked for again
            for (;;) {
                const auto quietFor = resting ? std::nullopt : std::optional(pauses.restAfter);
                const std::optional<Request> request = handOver->waitForNext(quietFor);
                if (handOver->isEnding())
                    break;
                if (!request) {
                    output->rest();
                    resting = true;
                    continue;
                }
                if (std::chrono::steady_clock::now() < nextSearch)
                    continue;
                const std::optional<Pcm16> sound = readWavFile(fileOf(*request));
                if (!sound || sound->samples.isEmpty())
                    continue;
                if (output->play(*sound, [&handOver] { return handOver->interrupted(); }))
                    resting = false;
                else
                    nextSearch = std::chrono::steady_clock::now() + pauses.searchAgainAfter;
            }
        }
        handOver->markEnded();
    });
}

ThreadedSoundPlayer::~ThreadedSoundPlayer()
{
    std::unique_lock lock(handOver_->mutex);
    handOver_->ending = true;
    handOver_->wake.notify_all();
    const bool ended = handOver_->wake.wait_for(lock, endWait_, [this] { return handOver_->ended; });
    lock.unlock();
    if (ended)
        thread_.join();
    else
        thread_.detach();  // stuck in the device: the program must still end at once
}

void ThreadedSoundPlayer::play(const QString& path)
{
    ask({path, {}});
}

void ThreadedSoundPlayer::say(const QString& text)
{
    ask({{}, text});
}

void ThreadedSoundPlayer::ask(Request request)
{
    {
        std::lock_guard lock(handOver_->mutex);
        handOver_->next = std::move(request);  // a sound not yet started is simply replaced
    }
    handOver_->wake.notify_all();
}
