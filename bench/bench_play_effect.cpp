// SPDX-License-Identifier: GPL-3.0-or-later
// How long PlayEffect holds up the caller. Prints the mean time of a call
// with the program's player against a baseline measured in the same run: the
// open-and-close test of the file alone, which every call must do anyway.
//
//   bench_play_effect <folder holding Sounds/dingdong.wav>
#include "core/SdlSoundPlayer.h"
#include "core/SharedState.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    constexpr int Rounds = 9;
    OpenTestOnly baselinePlayer;
    SdlSoundPlayer programPlayer;
    Sound baseline(state, baselinePlayer), program(state, programPlayer);
    meanMicroseconds(program, 10);  // warm up the file cache and the sound thread
    // Alternate the two, so that both see the same machine, and keep the medians.
    std::vector<double> base, played;
    for (int round = 0; round < Rounds; ++round) {
        base.push_back(meanMicroseconds(baseline, Calls));
        played.push_back(meanMicroseconds(program, Calls));
    }
    const double b = median(base), p = median(played);
    std::printf("PlayEffect: %.1f us per call; open test alone: %.1f us; ratio %.2f\n", p, b, p / b);
    return 0;
}
