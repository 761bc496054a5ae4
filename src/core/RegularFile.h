// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

// Everything the program reads from outside — a teacher's word file, a
// recording, the master list — goes through these two, so that a name that
// leads to a pipe or a device is refused at once: opening a FIFO for reading
// would wait for a writer forever, and /dev/zero never ends.

// Opens path for reading when it is a regular file (links followed); never
// waits in open().
bool openRegularFile(QFile& file, const QString& path);

// The whole content of a regular file of at most maxBytes; nothing for
// anything else or anything larger.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);
