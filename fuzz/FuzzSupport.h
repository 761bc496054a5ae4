// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>

// What the harnesses share: Qt's plugins (the picture formats) want an
// application object, and a broken promise must crash, so libFuzzer keeps
// the input that broke it.

inline int argc = 1;
inline char programName[] = "fuzz";
inline char* argv[] = {programName, nullptr};

inline void startQt()
{
    static QCoreApplication application(argc, argv);
}

// Pictures that draw text (an SVG's) need fonts, which only a GUI
// application gives; the offscreen platform needs no display.
inline void startGuiQt()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(argc, argv);
}

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

#define PROMISE(condition)                                              \
    do {                                                                \
        if (!(condition)) {                                             \
            std::fprintf(stderr, "broken promise: %s\n", #condition); \
            std::abort();                                               \
        }                                                               \
    } while (false)
