// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// A named pipe that nobody writes to: opening it for reading waits for ever.
// So that a test of such a reader fails instead of hanging, a watchdog opens
// the pipe's writing end after `patience`, which lets a stuck reader go on,
// and remembers that it had to.
class StuckFifo {
public:
    explicit StuckFifo(const QString& path, std::chrono::milliseconds patience = std::chrono::seconds(5));
    ~StuckFifo();
    StuckFifo(const StuckFifo&) = delete;
    StuckFifo& operator=(const StuckFifo&) = delete;

    bool created() const { return created_; }
    // Whether a reader was found waiting in open() and had to be let go.
    bool readerWasStuck() const { return rescued_; }

private:
    void watch(std::chrono::milliseconds patience);

    QString path_;
    bool created_ = false;
    std::atomic<bool> rescued_ = false;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watchdog_;
};
