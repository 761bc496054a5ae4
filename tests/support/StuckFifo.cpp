// SPDX-License-Identifier: GPL-3.0-or-later
#include "StuckFifo.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

StuckFifo::StuckFifo(const QString& path, std::chrono::milliseconds patience) : path_(path)
{
    // mkfifo gives 0 only when it made the pipe, so a file already at `path` leaves created_ false
    // and starts no watchdog at all.
    created_ = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    if (created_)
        watchdog_ = std::thread([this, patience] { watch(patience); });
}

StuckFifo::~StuckFifo()
{
    {
        std::lock_guard lock(mutex_);
        // finished_ is set under the mutex before the notify, so the watchdog's wait predicate
        // cannot miss it between its check and its sleep.
        finished_ = true;
    }
    done_.notify_all();
    if (watchdog_.joinable())
        watchdog_.join();
}

void StuckFifo::watch(std::chrono::milliseconds patience)
{
    std::unique_lock lock(mutex_);
    // A reader that got through within `patience` makes the destructor end this wait early, and
    // rescued_ then stays false.
    if (done_.wait_for(lock, patience, [this] { return finished_; }))
        return;
    // Opening the writing end without waiting succeeds only while a reader
    // waits on the other end.
    while (!done_.wait_for(lock, std::chrono::milliseconds(20), [this] { return finished_; })) {
        // With no reader on the pipe this open fails at once; when it succeeds, closing it
        // straight away lets the blocked reader's open return, and its reads then end for want of
        // a writer.
        const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            rescued_ = true;
            ::close(fd);
        }
    }
}
