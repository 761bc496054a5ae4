// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"
#include "app/ModalRunner.h"
#include "app/ProgramSoundPlayer.h"

#include <QApplication>
#include <QIcon>

namespace {

QIcon programIcon()
{
    QIcon icon;
    for (const char* size : {"16", "32", "48", "64", "128"})
        icon.addFile(QStringLiteral(":/art/icon-%1.png").arg(size));
    icon.addFile(":/art/icon.png");
    return icon;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(programIcon());
    QtClock clock;
    SeededRandom random(static_cast<quint64>(clock.now()));
    ProgramSoundPlayer player;
    ExecModalRunner modal;
    App app(QCoreApplication::applicationDirPath(), clock, random, player, modal);
    app.Main();
    return QApplication::exec();
}
