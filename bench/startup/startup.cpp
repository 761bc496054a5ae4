// SPDX-License-Identifier: GPL-3.0-or-later
// How long a program takes from its start to its first window on the screen
// and to the first frame painted in it, how much processor time it has used
// by then, and how much memory it holds 2 s later, against a bare Qt window
// measured in the same run. Launches alternate between the two, so that a
// busy machine weighs on both alike; prints the medians and their ratios.
//
//   bench_startup <program> <baseline> [runs]      (on an X display, e.g. Xvfb)
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Launch {
    double mappedMs;
    double paintedMs;
    double busyMs;  // processor time of all its threads by the first frame
    double residentMiB;
};

// The display, watched for windows being mapped and for drawing anywhere on
// the screen: a damage report on the root covers every window on it.
struct Watch {
    Display* display;
    int damageEvent;
    Damage damage;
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

// The processor time a process has had so far, all its threads together,
// ended ones included, to the clock tick: unlike the time on the clock, it
// hardly depends on what else the machine is doing.
double busyMs(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::istringstream fields(line.substr(line.rfind(')') + 2));  // after the program's name
    std::string field;
    for (int i = 3; i < 14; ++i)  // up to utime, field 14
        fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool inside(const XRectangle& area, const XWindowAttributes& window)
{
    return area.x < window.x + window.width && window.x < area.x + area.width
        && area.y < window.y + window.height && window.y < area.y + area.height;
}

// Starts the program, waits for the first window it maps on the display and
// for the first drawing inside that window: its first frame.
Launch launch(Watch& watch, const char* program)
{
    Display* display = watch.display;
    XDamageSubtract(display, watch.damage, None, None);
    XSync(display, True);  // forget the events of earlier launches
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Launch result{-1, -1, 0, 0};
    XWindowAttributes mapped{};
    for (XEvent event; result.paintedMs < 0;) {
        XNextEvent(display, &event);
        if (event.type == MapNotify && result.mappedMs < 0) {
            result.mappedMs = msSince(start);
            XGetWindowAttributes(display, event.xmap.window, &mapped);
        } else if (event.type == watch.damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (result.mappedMs >= 0 && inside(damage.area, mapped)) {
                result.paintedMs = msSince(start);
                result.busyMs = busyMs(pid);
            }
            XDamageSubtract(display, watch.damage, None, None);  // report the next drawing too
        }
    }
    sleep(2);
    result.residentMiB = residentMiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    usleep(100 * 1000);  // let the server take the window down before the next launch
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program> <baseline> [runs]\n", argv[0]);
        return 2;
    }
    Watch watch{XOpenDisplay(nullptr), 0, 0};
    if (!watch.display) {
        std::fprintf(stderr, "no X display: run it under Xvfb, e.g. xvfb-run -a %s ...\n", argv[0]);
        return 2;
    }
    int damageError = 0;
    if (!XDamageQueryExtension(watch.display, &watch.damageEvent, &damageError)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(watch.display);
    XSelectInput(watch.display, root, SubstructureNotifyMask);
    watch.damage = XDamageCreate(watch.display, root, XDamageReportNonEmpty);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    Figures program, baseline;
    for (int run = 0; run < runs; ++run) {
        const Launch base = launch(watch, argv[2]);
        const Launch prog = launch(watch, argv[1]);
        baseline.add(base);
        program.add(prog);
        std::printf("run %d: bare window %.0f/%.0f/%.0f ms %.1f MiB, program %.0f/%.0f/%.0f ms %.1f MiB\n", run + 1,
                    base.mappedMs, base.paintedMs, base.busyMs, base.residentMiB, prog.mappedMs, prog.paintedMs,
                    prog.busyMs, prog.residentMiB);
    }
    std::printf("medians of %d runs (mapped/painted/processor):\n", runs);
    printRatio("first window mapped:", "ms", baseline.mappedMs, program.mappedMs);
    printRatio("first frame painted:", "ms", baseline.paintedMs, program.paintedMs);
    printRatio("processor time by then:", "ms", baseline.busyMs, program.busyMs);
    printRatio("resident after 2 s:", "MiB", baseline.residentMiB, program.residentMiB);
    XCloseDisplay(watch.display);
    return 0;
}
