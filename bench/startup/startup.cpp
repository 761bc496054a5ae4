// SPDX-License-Identifier: GPL-3.0-or-later
// How long a program takes from its start to its first window on the screen
// and to the first frame painted in it, how much processor time it has used
// by then, and how much memory it holds 2 s later, against a bare Qt window
// measured in the same run. Launches alternate between the two, so that a
// busy machine weighs on both alike; prints the medians and their ratios.
// With --busy a second process keeps one core busy all the while, as an
// updater would on a classroom PC. Both draw at the interface scale given by
// --scale (1 unless given), with settings of their own.
//
//   bench_startup [--busy] [--scale=N] <program> <baseline> [runs]   (on an X display, e.g. Xvfb)
#include "screen/ScreenWatch.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

struct Launch {
    double mappedMs;
    double paintedMs;
    double busyMs;  // processor time of all its threads by the first frame
    double residentMiB;
};

// Starts the program, waits for the first window it maps on the display and
// for the first drawing inside that window: its first frame.
Launch launch(ScreenWatch& screen, const char* program)
{
    screen.forget();  // the events of earlier launches
    const Clock::time_point start = Clock::now();
    Launched launched(program);
    const Frame frame = screen.nextFrame(start);
    Launch result{frame.mappedMs, frame.paintedMs, launched.busyMs(), 0};
    if (!frame.seen())
        std::fprintf(stderr, "%s showed no window within 20 s\n", program);
    sleep(2);
    result.residentMiB = launched.residentMiB();
    return result;  // the program ends here
}

struct Figures {
    std::vector<double> mappedMs, paintedMs, busyMs, residentMiB;

    void add(const Launch& launch)
    {
        mappedMs.push_back(launch.mappedMs);
        paintedMs.push_back(launch.paintedMs);
        busyMs.push_back(launch.busyMs);
        residentMiB.push_back(launch.residentMiB);
    }
};

void printRatio(const char* what, const char* unit, const std::vector<double>& base, const std::vector<double>& prog)
{
    std::printf("%-24s bare %6.1f %s, program %6.1f %s, ratio %.2f\n", what, median(base), unit, median(prog), unit,
                median(prog) / median(base));
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it comes
    const auto usage = [] {
        std::fprintf(stderr, "usage: bench_startup [--busy] [--scale=N] <program> <baseline> [runs]\n");
        return 2;
    };
    bool busy = false;
    std::string scale = "1";
    for (; argc > 1 && std::strncmp(argv[1], "--", 2) == 0; --argc, ++argv) {
        if (std::strcmp(argv[1], "--busy") == 0)
            busy = true;
        else if (std::strncmp(argv[1], "--scale=", 8) == 0)
            scale = argv[1] + 8;
        else
            return usage();
    }
    if (argc < 3)
        return usage();
    ScreenWatch screen;
    const std::string scratch = useScratchHome("bench_startup");
    if (scratch.empty())
        return 2;
    useInterfaceScale(scale);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    std::printf("%s, scale %s%s\n", loadAverage().c_str(), scale.c_str(), busy ? ", one core kept busy" : "");
    const std::unique_ptr<BusyCore> busyCore = busy ? std::make_unique<BusyCore>() : nullptr;
    Figures program, baseline;
    for (int run = 0; run < runs; ++run) {
        const Launch base = launch(screen, argv[2]);
        usleep(100 * 1000);  // let the server take the window down before the next launch
        const Launch prog = launch(screen, argv[1]);
        usleep(100 * 1000);
        baseline.add(base);
        program.add(prog);
        std::printf("run %d: bare window %.0f/%.0f/%.1f ms %.1f MiB, program %.0f/%.0f/%.1f ms %.1f MiB\n", run + 1,
                    base.mappedMs, base.paintedMs, base.busyMs, base.residentMiB, prog.mappedMs, prog.paintedMs,
                    prog.busyMs, prog.residentMiB);
    }
    std::printf("medians of %d runs (mapped/painted/processor), %s:\n", runs, loadAverage().c_str());
    printRatio("first window mapped:", "ms", baseline.mappedMs, program.mappedMs);
    printRatio("first frame painted:", "ms", baseline.paintedMs, program.paintedMs);
    printRatio("processor time by then:", "ms", baseline.busyMs, program.busyMs);
    printRatio("resident after 2 s:", "MiB", baseline.residentMiB, program.residentMiB);
    std::filesystem::remove_all(scratch);
    return 0;
}
