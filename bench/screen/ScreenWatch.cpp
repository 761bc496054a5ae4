// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenWatch.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <linux/perf_event.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/select.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Fractional milliseconds, so that sub-millisecond openings are not rounded away.
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts a copy and takes the upper middle for an even count: {4, 1, 3, 2} sorts to {1, 2, 3, 4}
// and gives index 2, that is 3. An empty list gives 0.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

std::string loadAverage()
{
    double load[3] = {0, 0, 0};
    // Should getloadavg fail, the line shows the zeros set above.
    getloadavg(load, 3);
    char text[64];
    std::snprintf(text, sizeof text, "load average %.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

// mkdtemp replaces the six X's in place. Programs launched later inherit HOME and XDG_CONFIG_HOME,
// so their settings go to this folder and not the user's. Returns empty on failure; the caller
// removes the folder when done.
std::string useScratchHome(const std::string& bench)
{
    std::string scratch = "/tmp/" + bench + ".XXXXXX";
    if (!mkdtemp(scratch.data())) {
        std::perror("mkdtemp");
        return {};
    }
    setenv("HOME", scratch.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
    return scratch;
}

void useInterfaceScale(const std::string& scale)
{
    // Read by Qt programs started after this call, not by those already running.
    setenv("QT_SCALE_FACTOR", scale.c_str(), 1);
}

namespace {

// A counter of the processor time of a process and of every thread it starts,
// in ns; -1 when the kernel does not allow it.
int openTimeCounter(pid_t pid)
{
    perf_event_attr attr{};
    attr.size = sizeof attr;
    attr.type = PERF_TYPE_SOFTWARE;
    attr.config = PERF_COUNT_SW_TASK_CLOCK;
    // inherit also counts the threads and children the process starts after the counter opens; cpu
    // -1 counts it on whichever processor it runs.
    attr.inherit = 1;
    return static_cast<int>(syscall(SYS_perf_event_open, &attr, pid, -1, -1, 0));
}

}  // namespace

Launched::Launched(const char* program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The child waits at the gate until its counter is open, so that the
    // counter sees all of it.
    int gate[2];
    // The pipe is the gate: the child blocks reading its one byte, and the parent writes it only
    // after opening the counter on the child's pid.
    if (pipe(gate) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    pid_ = fork();
    if (pid_ == 0) {
        close(gate[1]);
        char go;
        if (read(gate[0], &go, 1) != 1)
            _exit(127);
        // execv returns only on failure; the child then leaves with 127, as it does when the gate
        // closes without a byte.
        execv(program, argv.data());
        _exit(127);
    }
    close(gate[0]);
    // Opened before the byte is written, so the program's whole run, from exec on, is counted.
    counter_ = openTimeCounter(pid_);
    if (write(gate[1], "", 1) != 1)
        std::perror("write");
    close(gate[1]);
}

Launched::~Launched()
{
    // SIGTERM and then wait, so that no exited child is left unreaped between launches.
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    if (counter_ >= 0)
        close(counter_);
}

// The counter's read gives its value in nanoseconds. Without a counter, the time comes from /proc
// in clock ticks: 250 ticks at 100 ticks a second give 2500 ms.
double Launched::busyMs() const
{
    unsigned long long ns = 0;
    if (counter_ >= 0 && read(counter_, &ns, sizeof ns) == sizeof ns)
        return static_cast<double>(ns) / 1e6;
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The program's name may hold spaces or parentheses, so the fields start two characters after
    // the last ')', at the third field, the state.
    std::istringstream fields(line.substr(line.rfind(')') + 2));  // after the program's name
    std::string field;
    // Eleven reads skip fields 3 to 13; the next two are utime and stime.
    for (int i = 3; i < 14; ++i)  // up to utime, field 14
        fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// VmRSS is given in kB, so 204800 kB gives 200 MiB. A process that has gone, or a missing line,
// gives 0.
double Launched::residentMiB() const
{
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

BusyCore::BusyCore() : pid_(fork())
{
    // The child spins until the destructor's SIGKILL and never returns to the caller; volatile
    // keeps the loop from being optimized away.
    if (pid_ == 0)
        for (volatile bool spinning = true; spinning;) {
        }
}

BusyCore::~BusyCore()
{
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

ScreenWatch::ScreenWatch() : display_(XOpenDisplay(nullptr))
{
    if (!display_) {
        std::fprintf(stderr, "no X display: run it under Xvfb, e.g. xvfb-run -a ...\n");
        std::exit(2);
    }
    int error = 0, major = 0, minor = 0;
    // Exits with 2 when either extension is missing, as it does without a display.
    if (!XDamageQueryExtension(display_, &damageEvent_, &error)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        std::exit(2);
    }
    if (!XTestQueryExtension(display_, &error, &error, &major, &minor)) {
        std::fprintf(stderr, "the X server has no XTEST extension\n");
        std::exit(2);
    }
    const Window root = DefaultRootWindow(display_);
    // Without a window manager, each top-level window is a child of the root, so its MapNotify
    // arrives here.
    XSelectInput(display_, root, SubstructureNotifyMask);
    // ReportNonEmpty sends one event when the damage goes from empty to non-empty, so the damage
    // must be subtracted after each event to hear of the next drawing.
    damage_ = XDamageCreate(display_, root, XDamageReportNonEmpty);
}

ScreenWatch::~ScreenWatch()
{
    XCloseDisplay(display_);
}

void ScreenWatch::forget()
{
    // Clears the damage so far; XSync with discard True also drops queued events, so an earlier
    // window's map or drawing is not taken for the next one.
    XDamageSubtract(display_, damage_, None, None);
    XSync(display_, True);
}

bool ScreenWatch::nextEvent(XEvent& event, Clock::time_point deadline)
{
    // XPending reads what has arrived; otherwise select waits on the connection. For 1234.5 ms
    // left it waits 1 s and 234500 µs, and a timed-out select loops back to the deadline check.
    while (!XPending(display_)) {
        const double left = std::chrono::duration<double, std::milli>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display_), &readable);
        timeval wait{static_cast<time_t>(left / 1000), static_cast<suseconds_t>(std::fmod(left, 1000.0) * 1000)};
        select(ConnectionNumber(display_) + 1, &readable, nullptr, nullptr, &wait);
    }
    XNextEvent(display_, &event);
    return true;
}

namespace {

Clock::time_point after(Clock::time_point start, double ms)
{
    return start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
}

bool inside(const XRectangle& area, const XWindowAttributes& window)
{
    // Strict comparisons: rectangles that only share an edge do not overlap.
    return area.x < window.x + window.width && window.x < area.x + area.width
        && area.y < window.y + window.height && window.y < area.y + area.height;
}

// A window that its program has closed and destroyed is hidden too: the
// error about it is no fault of the bench.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

}  // namespace

// The title as the window's program gave it, in UTF-8.
std::string ScreenWatch::windowTitle(Window window)
{
    Atom type = None;
    int format = 0;
    unsigned long length = 0, left = 0;
    unsigned char* text = nullptr;
    const Atom name = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    // Up to 1024 32-bit units of _NET_WM_NAME; a window without that property gives an empty
    // title.
    if (XGetWindowProperty(display_, window, name, 0, 1024, False, utf8, &type, &format, &length, &left, &text) !=
            Success ||
        !text)
        return {};
    std::string title(reinterpret_cast<const char*>(text), length);
    XFree(text);
    return title;
}

Frame ScreenWatch::nextFrame(Clock::time_point start, double timeoutMs, const char* title)
{
    const Clock::time_point deadline = after(start, timeoutMs);
    Frame frame;
    XWindowAttributes mapped{};
    for (XEvent event; frame.paintedMs < 0 && nextEvent(event, deadline);) {
        // Override-redirect windows, such as menus and tooltips, are skipped, and only the first
        // map counts. Drawing seen before that map is subtracted but never times the frame.
        if (event.type == MapNotify && frame.mappedMs < 0 && !event.xmap.override_redirect) {
            const std::string mappedTitle = windowTitle(event.xmap.window);
            if (title && mappedTitle != title)
                continue;  // another window, such as a dialog the program shows by itself
            frame.title = mappedTitle;
            frame.mappedMs = msSince(start);
            frame.window = event.xmap.window;
            // With no window manager the parent is the root, so these are screen coordinates.
            XGetWindowAttributes(display_, frame.window, &mapped);
            frame.x = mapped.x;
            frame.y = mapped.y;
            frame.width = mapped.width;
            frame.height = mapped.height;
            // A window shown again keeps its place in the stack, under windows
            // made after it; without a window manager to raise it, the watch
            // does, as a window manager would.
            XRaiseWindow(display_, frame.window);
            XFlush(display_);
        } else if (event.type == damageEvent_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // Only drawing that overlaps the mapped window marks it painted, which ends the loop.
            if (frame.mappedMs >= 0 && inside(damage.area, mapped))
                frame.paintedMs = msSince(start);
            XDamageSubtract(display_, damage_, None, None);  // report the next drawing too
        }
    }
    return frame;
}

bool ScreenWatch::hidden(const Frame& window, double timeoutMs)
{
    const Clock::time_point deadline = after(Clock::now(), timeoutMs);
    for (XWindowAttributes attributes{};; idle(50)) {
        // The first sync delivers errors from earlier requests to the old handler; the second
        // makes sure any error from this query reaches ignoreError before the handler is put back.
        XSync(display_, False);
        const auto previous = XSetErrorHandler(ignoreError);
        const bool there = XGetWindowAttributes(display_, window.window, &attributes);
        XSync(display_, False);
        XSetErrorHandler(previous);
        // Gone or unmapped both count as hidden; otherwise it polls every 50 ms until the
        // deadline.
        if (!there || attributes.map_state == IsUnmapped)
            return true;
        if (Clock::now() >= deadline)
            return false;
    }
}

void ScreenWatch::idle(double ms)
{
    const Clock::time_point deadline = after(Clock::now(), ms);
    // Drains events for the whole time, subtracting damage, so the next report is of new drawing.
    XEvent event;
    while (nextEvent(event, deadline))
        if (event.type == damageEvent_ + XDamageNotify)
            XDamageSubtract(display_, damage_, None, None);
}

void ScreenWatch::click(int x, int y)
{
    // Screen -1 means the current screen; the button press and release give one left click at that
    // point.
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

void ScreenWatch::pointAt(const Frame& window)
{
    XTestFakeMotionEvent(display_, -1, window.x + window.width / 2, window.y + window.height / 2, CurrentTime);
    XFlush(display_);
}

void ScreenWatch::key(const char* keysym)
{
    // Takes keysym names such as "Escape", "Return" or "a".
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym));
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XFlush(display_);
}

void ScreenWatch::type(const char* text)
{
    for (const char* letter = text; *letter; ++letter) {
        // Each character is used as its own keysym name, so "ana" types a, n, a.
        const char keysym[2] = {*letter, 0};
        key(keysym);
    }
}
