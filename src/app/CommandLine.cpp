// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "core/ContentCheck.h"
#include "core/ContentFolder.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

int printHelp(const QCommandLineParser& parser)
{
    // The help goes to stdout, with exit status 0.
    QTextStream(stdout) << parser.helpText();
    return 0;
}

int printVersion(const QCommandLineParser&)
{
    QTextStream(stdout) << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
                        << '\n';
    return 0;
}

int checkProgramContent(const QCommandLineParser&)
{
    // The content folder is found from the folder the executable is in.
    const QString folder = contentFolder(QCoreApplication::applicationDirPath());
    const QStringList problems = checkContent(folder);
    QTextStream out(stdout);
    for (const QString& problem : problems)
        out << problem << '\n';
    // The last line either says everything loaded or names the folder with problems; the exit
    // status is 1 when any problem was listed.
    out << (problems.isEmpty() ? "Every topic loads from " : "Problems found in ") << folder << '\n';
    return problems.isEmpty() ? 0 : 1;
}

// The usage after what was wrong, on stderr.
bool refuse(const QCommandLineParser& parser, const QString& what)
{
    // Returns false so that callers can end with `return refuse(...)`.
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << what << "\n\n" << parser.helpText();
    return false;
}

}  // namespace

const std::vector<ProgramOption>& programOptions()
{
    // Built once, on the first call; rows whose answer is {} are read later by the windows, and
    // "scale" takes a value named "factor".
    static const std::vector<ProgramOption> options{
        {{{"h", "help"}, "Print the options and exit."}, printHelp},
        {{{"v", "version"}, "Print the version and exit."}, printVersion},
        {{"check-content", "Load every topic and check its pictures and recordings, with no display; "
                           "exit with 0 when nothing is wrong."},
         checkProgramContent},
        {{"fullscreen", "Start in full screen."}, {}},
        {{"scale",
          "Draw every window <factor> times its own size, from 1 to 4 (1: their own size). "
          "By default the largest that fits the screen.",
          "factor"},
         {}},
        {{"reset-settings", "Forget the settings kept from earlier runs."}, {}},
    };
    return options;
}

bool asksTheTerminal(int argc, const char* const argv[])
{
    // Each raw argument is compared with "-h" for one-letter names and "--help" for longer ones,
    // only for options with an answer: "--check-content" counts, "--fullscreen" does not.
    for (int i = 1; i < argc; ++i)
        for (const ProgramOption& row : programOptions())
            for (const QString& name : row.option.names())
                if (row.answer && QLatin1String(argv[i]) == (name.size() == 1 ? "-" : "--") + name)
                    return true;
    return false;
}

bool readCommandLine(QCommandLineParser& parser, const QStringList& arguments)
{
    parser.setApplicationDescription("Lorvanta: Spanish words for a classroom, learnt through seven picture games.");
    for (const ProgramOption& row : programOptions())
        parser.addOption(row.option);
    if (!parser.parse(arguments))
        return refuse(parser, parser.errorText());
    // Any positional argument is refused, and the first one is named.
    if (!parser.positionalArguments().isEmpty())
        return refuse(parser, QString("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    return true;
}

void readBeforeTheWindows(QCommandLineParser& parser, const QStringList& arguments)
{
    for (const ProgramOption& row : programOptions())
        parser.addOption(row.option);
    // The result of the parse is ignored here, since unknown options are reported later.
    parser.parse(arguments);  // what it does not know is left to readCommandLine
}

int answerOnTerminal(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Unknown options or stray arguments end with UsageError, 2.
    if (!readCommandLine(parser, arguments))
        return UsageError;
    // The first answered option in table order wins: with both --version and --help, the help is
    // printed. With none set, the status is 0.
    for (const ProgramOption& row : programOptions())
        if (row.answer && parser.isSet(row.option))
            return row.answer(parser);
    return 0;
}
