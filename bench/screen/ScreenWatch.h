// SPDX-License-Identifier: GPL-3.0-or-later
// What the window benchmarks share: programs started with a counter of the
// processor time of all their threads, and an X display watched for windows
// being mapped and for the first drawing inside them.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start);
double median(std::vector<double> values);
// "load average 5.12 4.80 3.95", the machine's business at this moment.
std::string loadAverage();
// Points HOME and XDG_CONFIG_HOME of the programs started from now on at a
// new scratch folder named after `bench`, so that the settings of whoever runs
// the benchmark stay out of the figures. Gives the folder, for the benchmark to
// remove at its end; "" (said on stderr) when it cannot be made.
std::string useScratchHome(const std::string& bench);
// Starts the programs from now on at the interface scale given (Qt's
// QT_SCALE_FACTOR, which the program keeps when it is set), so that the
// program and its baseline draw the same pixels: left to itself, the program
// would fit the screen (1.5 on a 1080p screen) while the baseline draws at 1.
void useInterfaceScale(const std::string& scale);

// A program started by the benchmark, ended with it.
class Launched {
public:
    explicit Launched(const char* program, const std::vector<std::string>& arguments = {});
    ~Launched();
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;

    // The processor time of all its threads so far, ended ones included:
    // unlike the time on the clock, it hardly depends on what else the
    // machine is doing. Counted in nanoseconds by the kernel where it lets
    // us, else read from /proc to the clock tick.
    double busyMs() const;
    double residentMiB() const;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int counter_ = -1;
};

// A second process that keeps one core busy, as an updater would on a
// classroom PC, for as long as it lives.
class BusyCore {
public:
    BusyCore();
    ~BusyCore();
    BusyCore(const BusyCore&) = delete;
    BusyCore& operator=(const BusyCore&) = delete;

private:
    pid_t pid_;
};

// A window's first frame: when it was mapped and when something was first
// drawn inside it, in ms from the given start; -1 when it did not come in time.
struct Frame {
    double mappedMs = -1;
    double paintedMs = -1;
    Window window = 0;
    int x = 0, y = 0, width = 0, height = 0;  // where it lies on the screen
    std::string title;

    bool seen() const { return paintedMs >= 0; }
};

// The display, watched for windows being mapped and for drawing anywhere on
// the screen: a damage report on the root covers every window on it.
class ScreenWatch {
public:
    ScreenWatch();  // exits with a message when there is no display fit for it
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // Drops what happened so far.
    void forget();
    // Waits for the next window mapped on the screen, the next one with
    // `title` when it is given, and for the first drawing inside it.
    Frame nextFrame(Clock::time_point start, double timeoutMs = 20000, const char* title = nullptr);
    // Whether `window` is hidden within `timeoutMs`, forgetting what
    // happens meanwhile.
    bool hidden(const Frame& window, double timeoutMs);
    // Waits `ms`, forgetting what happens meanwhile.
    void idle(double ms);

    // Input as a person gives it, through the XTEST extension.
    void click(int x, int y);
    void pointAt(const Frame& window);  // the pointer to its middle, for its keys
    void key(const char* keysym);
    void type(const char* text);

private:
    bool nextEvent(XEvent& event, Clock::time_point deadline);
    std::string windowTitle(Window window);

    Display* display_;
    int damageEvent_ = 0;
    Damage damage_ = 0;
};
