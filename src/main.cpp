#include "app/App.h"
#include "app/ModalRunner.h"
#include "core/QtSoundPlayer.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QtClock clock;
    SeededRandom random(static_cast<quint64>(clock.now()));
    QtSoundPlayer player;
    ExecModalRunner modal;
    App app(QCoreApplication::applicationDirPath(), clock, random, player, modal);
    app.Main();
    return QApplication::exec();
}
