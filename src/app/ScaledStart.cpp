// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScaledStart.h"

#include "core/InterfaceScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <vector>

namespace {

constexpr const char* ScaleVariable = "QT_SCALE_FACTOR";
bool setHere = false;  // the variable is this program's own choice

// The free area of the screen the windows open on, in the desktop's own
// pixels. The screens are known only to a running application, so one is
// made for the look and ended; it gets a copy of the arguments, because it
// takes Qt's own out of them.
QSize availableScreenArea(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int count = argc;
    const QGuiApplication look(count, arguments.data());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : MainWindowSize;
}

}  // namespace

void chooseInterfaceScale(int argc, char** argv, std::optional<double> asked, bool normalSize)
{
    if (qEnvironmentVariableIsSet(ScaleVariable))
        return;
    const double scale = asked ? *asked : normalSize ? 1.0 : fittingScale(availableScreenArea(argc, argv));
    if (scale != 1.0) {
        qputenv(ScaleVariable, QByteArray::number(scale));
        setHere = true;
    }
}

void keepInterfaceScaleToThisProgram()
{
    if (setHere)
        qunsetenv(ScaleVariable);
}
