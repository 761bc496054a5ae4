// SPDX-License-Identifier: GPL-3.0-or-later
// How long a program takes from its start to its first window on the screen,
// and how much memory it holds 2 s later, against a bare Qt window measured
// in the same run. Launches alternate between the two, so that a busy machine
// weighs on both alike; prints the medians and their ratios.
//
//   bench_startup <program> <baseline> [runs]      (on an X display, e.g. Xvfb)
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Launch {
    double mappedMs;
    double residentMiB;
};

// The resident memory of a process, from /proc.
double residentMiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// Starts the program and waits for the first window it maps on the display.
Launch launch(Display* display, const char* program)
{
    XSync(display, True);  // forget the events of earlier launches
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Launch result{-1, 0};
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            result.mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
    }
    sleep(2);
    result.residentMiB = residentMiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program> <baseline> [runs]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display: run it under Xvfb, e.g. xvfb-run -a %s ...\n", argv[0]);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    std::vector<double> programMs, baselineMs, programMiB, baselineMiB;
    for (int run = 0; run < runs; ++run) {
        const Launch base = launch(display, argv[2]);
        const Launch prog = launch(display, argv[1]);
        baselineMs.push_back(base.mappedMs);
        baselineMiB.push_back(base.residentMiB);
        programMs.push_back(prog.mappedMs);
        programMiB.push_back(prog.residentMiB);
        std::printf("run %d: bare window %.0f ms %.1f MiB, program %.0f ms %.1f MiB\n", run + 1, base.mappedMs,
                    base.residentMiB, prog.mappedMs, prog.residentMiB);
    }
    std::printf("first window mapped: bare %.0f ms, program %.0f ms, ratio %.2f\n", median(baselineMs),
                median(programMs), median(programMs) / median(baselineMs));
    std::printf("resident after 2 s: bare %.1f MiB, program %.1f MiB, ratio %.2f\n", median(baselineMiB),
                median(programMiB), median(programMiB) / median(baselineMiB));
    XCloseDisplay(display);
    return 0;
}
