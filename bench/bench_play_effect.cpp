// How long PlayEffect holds up the caller. Prints the mean time of a call
// with the program's player against a baseline measured in the same run: the
// open-and-close test of the file alone, which every call must do anyway.
//
//   bench_play_effect <folder holding Sounds/dingdong.wav>
#include "core/QtSoundPlayer.h"
#include "core/SharedState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

class OpenTestOnly : public SoundPlayer {
public:
    void play(const QString&) override {}
};

double meanMicroseconds(Sound& sound, int calls)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < calls; ++i)
        sound.PlayEffect(i % 2 ? "dingdong.wav" : "error.wav");
    return timer.nsecsElapsed() / 1000.0 / calls;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath();
    const SharedState state = SharedState::startingIn(folder);
    if (!QFile::exists(state.SoundsFolder + "dingdong.wav")) {
        std::fprintf(stderr, "no Sounds/dingdong.wav in %s\n", qPrintable(folder));
        return 1;
    }
    constexpr int Calls = 200;
    OpenTestOnly baselinePlayer;
    QtSoundPlayer qtPlayer;
    Sound baseline(state, baselinePlayer), program(state, qtPlayer);
    meanMicroseconds(program, 10);  // warm up the file cache and the audio thread
    const double base = meanMicroseconds(baseline, Calls);
    const double played = meanMicroseconds(program, Calls);
    std::printf("PlayEffect: %.1f us per call; open test alone: %.1f us; ratio %.2f\n", played, base, played / base);
    return 0;
}
