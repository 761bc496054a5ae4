// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"
#include "app/ModalRunner.h"
#include "app/ProgramSoundPlayer.h"
#include "core/ContentCheck.h"
#include "core/ContentFolder.h"
#include "core/SdlMicrophone.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <cstring>

namespace {

QString programContent()
{
    return contentFolder(QCoreApplication::applicationDirPath());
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

// --help, --version and --check-content: answers on the console and ends.
int runConsole(QCoreApplication& application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Lorvanta: Spanish words for a classroom, learnt through seven picture games.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption check("check-content", "Load every topic and check its pictures and recordings.");
    parser.addOption(check);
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
    QApplication application(argc, argv);
    QtClock clock;
    SeededRandom random(static_cast<quint64>(clock.now()));
    ProgramSoundPlayer player;
    SdlMicrophone microphone;
    ExecModalRunner modal;
    App app(programContent(), clock, random, player, microphone, modal);
    app.Main();
    return QApplication::exec();
}
