// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"
#include "app/CommandLine.h"
#include "app/ModalRunner.h"
#include "app/ProgramSoundPlayer.h"
#include "app/ScaledStart.h"
#include "core/ContentFolder.h"
#include "core/InterfaceScale.h"
#include "core/Settings.h"
#include "core/SdlMicrophone.h"

#include <QApplication>
#include <QTextStream>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What Qt said while it looked for a display, kept back until it is known
// whether it found one.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> heldMessages;
QtMessageHandler passMessage = nullptr;

// Without a display Qt ends the program with a page of advice about
// reinstalling it; say in one line what is missing instead, and end with 1.
[[noreturn]] void endWithoutDisplay()
{
    QString why;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        why = "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set): start it on a desktop";
    else
        why = "it cannot open its windows: " + (heldMessages.empty() ? "no display" : heldMessages.front().text);
    QTextStream(stderr) << "lorvanta: " << why << '\n';
    std::_Exit(1);
}

void holdWhileLookingForDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        endWithoutDisplay();
    heldMessages.push_back({type, context.category, text});
}

// The application with its windows at their scale, or the end of the program
// in one plain line when there is no display to show them on.
std::unique_ptr<ScaledApplication> openWindowSystem(int argc, char* argv[], Settings& settings,
                                                    std::optional<double> scale, bool fullScreen)
{
    passMessage = qInstallMessageHandler(holdWhileLookingForDisplay);
    auto application = std::make_unique<ScaledApplication>(argc, argv, settings, scale, fullScreen);
    qInstallMessageHandler(passMessage);
    for (const HeldMessage& message : std::exchange(heldMessages, {}))
        passMessage(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category.constData()), message.text);
    return application;
}

QStringList commandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName("lorvanta");
    QCoreApplication::setApplicationVersion(LORVANTA_VERSION);
    if (asksTheTerminal(argc, argv)) {
        QCoreApplication application(argc, argv);
        return answerOnTerminal(QCoreApplication::arguments());
    }
    // The scale is chosen before the application is made, from the command
    // line and the settings, so both are read first.
    QCommandLineParser early;
    readBeforeTheWindows(early, commandLine(argc, argv));
    std::optional<double> scale;
    if (early.isSet("scale") && !(scale = scaleFromText(early.value("scale")))) {
        QTextStream(stderr) << "lorvanta: --scale takes a number from 1 to 4\n";
        return UsageError;
    }
    Settings settings(Settings::defaultFile(),
                      early.isSet("reset-settings") ? Settings::Start::Forget : Settings::Start::Remember);
    const bool fullScreen = early.isSet("fullscreen") || settings.fullScreen();
    const std::unique_ptr<ScaledApplication> application = openWindowSystem(argc, argv, settings, scale, fullScreen);
    QCommandLineParser options;
    if (!readCommandLine(options, QCoreApplication::arguments()))
        return UsageError;
    QtClock clock;
    SeededRandom random(static_cast<quint64>(clock.now()));
    ProgramSoundPlayer player;
    SdlMicrophone microphone;
    ExecModalRunner modal;
    App app(contentFolder(QCoreApplication::applicationDirPath()), clock, random, player, microphone, modal,
            settings);
    app.Main(fullScreen);
    return QApplication::exec();
}
