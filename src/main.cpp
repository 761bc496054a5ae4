// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"
#include "app/ModalRunner.h"
#include "app/ProgramSoundPlayer.h"
#include "core/ContentCheck.h"
#include "core/ContentFolder.h"
#include "app/ScaledStart.h"
#include "core/InterfaceScale.h"
#include "core/Settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

QString programContent()
{
    return contentFolder(QCoreApplication::applicationDirPath());
}

QStringList commandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Whether the program was started for its console options only, which need
// no display.
bool consoleOnly(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const char* option : {"-h", "--help", "--help-all", "-v", "--version", "--check-content"})
            if (std::strcmp(argv[i], option) == 0)
                return true;
    return false;
}

const QCommandLineOption CheckContent("check-content", "Load every topic and check its pictures and recordings.");
const QCommandLineOption ResetSettings("reset-settings", "Forget the settings kept from earlier runs.");
const QCommandLineOption FullScreen("fullscreen", "Start in full screen.");
const QCommandLineOption Scale("scale",
                               "Draw every window <factor> times its own size, from 0.5 to 4 (1: their own size). "
                               "By default the largest that fits the screen.",
                               "factor");

// Every option the program takes, console or not.
void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription("Lorvanta: Spanish words for a classroom, learnt through seven picture games.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(CheckContent);
    parser.addOption(ResetSettings);
    parser.addOption(FullScreen);
    parser.addOption(Scale);
}

// --help, --version and --check-content: answers on the console and ends.
int runConsole(QCoreApplication& application)
{
    QCommandLineParser parser;
    addOptions(parser);
    parser.process(application);  // ends the program after --help and --version

    const QStringList problems = checkContent(programContent());
    QTextStream out(stdout);
    for (const QString& problem : problems)
        out << problem << '\n';
    out << (problems.isEmpty() ? "Every topic loads from " : "Problems found in ") << programContent() << '\n';
    return problems.isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName("lorvanta");
    QCoreApplication::setApplicationVersion(LORVANTA_VERSION);
    if (consoleOnly(argc, argv)) {
        QCoreApplication application(argc, argv);
        return runConsole(application);
    }
    // The scale is chosen before the application is made, and it comes
    // from the command line and the settings, so both are read first.
    QCommandLineParser parser;
    addOptions(parser);
    parser.parse(commandLine(argc, argv));
    std::optional<double> scale;
    if (parser.isSet(Scale) && !(scale = scaleFromText(parser.value(Scale)))) {
        std::fprintf(stderr, "lorvanta: --scale takes a number from 0.5 to 4\n");
        return 2;
    }
    Settings settings(Settings::defaultFile(),
                      parser.isSet(ResetSettings) ? Settings::Start::Forget : Settings::Start::Remember);
    const bool fullScreen = parser.isSet(FullScreen) || settings.fullScreen();
    const ScaledApplication application(argc, argv, settings, scale, fullScreen);
    QtClock clock;
    SeededRandom random(static_cast<quint64>(clock.now()));
    ProgramSoundPlayer player;
    ExecModalRunner modal;
    App app(programContent(), clock, random, player, modal, settings);
    app.Main(fullScreen);
    return QApplication::exec();
}
