// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCommandLineParser>
#include <functional>
#include <vector>

// The program's command line: one table of options. An option answered on the
// terminal (--help, --check-content) ends the program with its answer and
// needs no display; the others are read once the windows can open. A new
// option is one more row of `programOptions()`.
struct ProgramOption {
    QCommandLineOption option;
    // The answer on the terminal, which returns the exit status; empty for an
    // option that the windows read.
    std::function<int(const QCommandLineParser&)> answer;
};

const std::vector<ProgramOption>& programOptions();

// The exit status for an unknown option or a stray argument, as command-line
// tools have it.
constexpr int UsageError = 2;

// Whether the raw arguments name an option answered on the terminal; read
// before there is an application, so that those need no display.
bool asksTheTerminal(int argc, const char* const argv[]);

// Reads `arguments` (the program's path first) into `parser`, which then
// knows every option. Anything it does not know is printed to stderr with the
// usage, and false returned.
bool readCommandLine(QCommandLineParser& parser, const QStringList& arguments);

// Reads `arguments` and gives the answer of the first terminal option named;
// returns the exit status.
int answerOnTerminal(const QStringList& arguments);
