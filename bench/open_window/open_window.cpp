// SPDX-License-Identifier: GPL-3.0-or-later
// How long a click takes to show its window: each game's window from the
// menu, the dialogs a game opens ("Los temas", "Opciones", "Notas" and the
// player set-up), at their first opening, at the second, when they are only
// shown again, and at a third after they have been hidden longer than a
// window keeps its picture, when they paint themselves anew. The baseline is
// a bare dialog, a label and two buttons, opened from a bare window in the
// same run. For each: the time from the click (or key) to the first frame
// painted in the new window, and the processor time the program spent
// meanwhile; medians over the rounds and their ratios to the bare dialog's.
// Last, the program's memory once every window has been opened, and again
// once they have been hidden that long, against the bare window's with its
// dialog opened.
//
//   bench_open_window <program> <baseline> [rounds]   (on an X display without
//   a window manager, e.g. xvfb-run -a, which places windows where asked)
#include "screen/ScreenWatch.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

struct Point {
    int x, y;
};

// Where a control lies on a window's panel, which the windows keep centred.
Point onPanel(const Frame& window, Point control)
{
    return {window.x + static_cast<int>(std::lround(window.width / 2.0)) - 470 + control.x,
            window.y + static_cast<int>(std::lround(window.height / 2.0)) - 352 + control.y};
}

// The middle of each game's menu button, by game number.
const Point MenuButtons[] = {{124, 36}, {124, 172}, {124, 100}, {124, 244}, {804, 36}, {804, 100}, {804, 172}};
const char* const GameTitles[] = {"¡Burro!", "Juego de memoria", "Tres en raya", "Juego de adivinanzas",
                                  "Millonario", "Juego del ahorcado", "Rompecabezas"};
constexpr const char* MenuTitle = "Lorvanta";
// "Menú" on each game's bar, a point well inside it.
const Point LeaveButtons[] = {{652, 612}, {652, 636}, {648, 612}, {652, 620}, {652, 556}, {652, 556}, {652, 556}};
// "Juego de memoria"'s bar.
constexpr Point MemoryChoices{652, 580};  // "Opciones"
constexpr Point MemoryNotes{188, 636};    // "Notas"
constexpr Point MemoryWords{426, 580};    // "Cambiar las palabras"

// A window's opening: ms to its first frame, processor ms meanwhile.
struct Sample {
    double ms = -1, busyMs = 0;
};

// Every opening of the run by name: the first and the second opening of
// each, one sample per round.
class Figures {
public:
    void add(const std::string& name, int opening, Sample sample)
    {
        if (!byName_.count(name))
            order_.push_back(name);
        auto& openings = byName_[name];
        if (static_cast<int>(openings.size()) <= opening)
            openings.resize(opening + 1);
        openings[opening].push_back(sample);
    }

    void print(const Figures& bare) const
    {
        const auto baseline = [&](int opening) { return bare.byName_.at("bare dialog").at(opening); };
        std::printf("%-34s %8s %6s  %8s %6s\n", "opening: first frame after the click", "ms", "ratio", "proc. ms", "ratio");
        for (const std::string& name : order_)
            for (std::size_t k = 0; k < byName_.at(name).size(); ++k) {
                const std::vector<Sample>& samples = byName_.at(name)[k];
                const std::vector<Sample>& base = baseline(k == 0 ? 0 : 1);
                const double ms = median(field(samples, &Sample::ms));
                const double busy = median(field(samples, &Sample::busyMs));
                std::printf("%-28s %zu.    %8.1f %6.2f  %8.1f %6.2f\n", name.c_str(), k + 1, ms,
                            ms / median(field(base, &Sample::ms)), busy, busy / median(field(base, &Sample::busyMs)));
            }
    }

private:
    static std::vector<double> field(const std::vector<Sample>& samples, double Sample::*member)
    {
        std::vector<double> values;
        for (const Sample& sample : samples)
            values.push_back(sample.*member);
        return values;
    }

    std::vector<std::string> order_;
    std::map<std::string, std::vector<std::vector<Sample>>> byName_;
};

// One program on the screen, its openings timed.
class ProgramOnScreen {
public:
    ProgramOnScreen(ScreenWatch& screen, const char* program, Figures& figures)
        : screen_(screen), figures_(figures), program_((screen.forget(), program)), start_(Clock::now())
    {
        home_ = screen_.nextFrame(start_);
        if (!home_.seen())
            throw std::runtime_error(std::string(program) + " showed no window within 20 s");
    }

    const Frame& home() const { return home_; }
    Launched& program() { return program_; }

    // Does `act` and times the window it opens, the one with `title` when it
    // is given; its name's first or second opening, by how often it was
    // timed since the program started.
    Frame open(const std::string& name, const std::function<void()>& act, const char* title = nullptr)
    {
        screen_.forget();
        lastStart_ = Clock::now();
        const double busy = program_.busyMs();
        act();
        return record(name, screen_.nextFrame(lastStart_, 20000, title), busy);
    }

    // Times the window that the last one opens by itself, once its own
    // `timersMs` have passed: the time from the click that opened the last
    // one less those timers, and the processor time since the last one's
    // first frame.
    Frame follow(const std::string& name, double timersMs)
    {
        const double busy = program_.busyMs();
        return record(name, screen_.nextFrame(lastStart_), busy, timersMs);
    }

private:
    Frame record(const std::string& name, const Frame& frame, double busyBefore, double timersMs = 0)
    {
        if (!frame.seen())
            throw std::runtime_error(name + " did not show within 20 s");
        const Sample sample{frame.paintedMs - timersMs, program_.busyMs() - busyBefore};
        figures_.add(name, timesOpened_[name]++, sample);
        std::printf("  %-24s mapped %6.0f ms, painted %6.0f ms, processor %6.1f ms  (%s)\n", name.c_str(),
                    frame.mappedMs, sample.ms, sample.busyMs, frame.title.c_str());
        return frame;
    }

    ScreenWatch& screen_;
    Figures& figures_;
    Launched program_;
    Clock::time_point start_;
    Clock::time_point lastStart_;  // of the last opening
    Frame home_;
    std::map<std::string, int> timesOpened_;
};

// Closes a dialog with Escape, the pointer over it so that the key reaches
// it; pressed again should the dialog not take the first press.
void escape(ScreenWatch& screen, const Frame& dialog)
{
    for (int tries = 0; tries < 5; ++tries) {
        screen.pointAt(dialog);
        screen.idle(300);
        screen.key("Escape");
        if (screen.hidden(dialog, 2000)) {
            screen.idle(400);
            return;
        }
    }
    throw std::runtime_error(dialog.title + " did not close on Escape");
}

// The bare window opens its dialog twice; returns its memory then.
double bareRound(ScreenWatch& screen, const char* baseline, Figures& figures)
{
    ProgramOnScreen bare(screen, baseline, figures);
    screen.idle(2000);
    for (int opening = 0; opening < 2; ++opening) {
        escape(screen, bare.open("bare dialog", [&] { screen.click(bare.home().x + 400, bare.home().y + 300); }));
    }
    return bare.program().residentMiB();
}

// The program's memory once every window has been opened, and once they
// have all been hidden for longer than a window keeps its picture.
struct Resident {
    std::vector<double> opened, hiddenLong;
};

// Longer than a hidden window keeps its picture (HiddenPixels::KeptMs).
constexpr double HiddenLongMs = 35000;

// The program: "Juego de memoria" with its player set-up, its topic chooser,
// its options and its notes, then every other game; every game twice, then
// once more after the windows have been hidden long. Adds its memory to
// `resident`.
void programRound(ScreenWatch& screen, const char* program, Figures& figures, Resident& resident)
{
    ProgramOnScreen lorvanta(screen, program, figures);
    const Frame menu = lorvanta.home();
    screen.idle(5000);  // the cover opens; the captions' fonts are looked up
    const auto click = [&](const Frame& window, Point at) {
        return [&screen, window, at] {
            const Point p = onPanel(window, at);
            screen.click(p.x, p.y);
        };
    };
    // "Menú", pressed again should the first press come before the game
    // takes clicks; the menu's own window tells that it was taken.
    const auto leave = [&](const Frame& game, int number) {
        for (int tries = 0; tries < 5; ++tries) {
            screen.forget();
            const Clock::time_point start = Clock::now();
            click(game, LeaveButtons[number - 1])();
            const Frame shown = screen.nextFrame(start, 2000);
            if (shown.title == MenuTitle) {
                screen.idle(1000);
                return;
            }
            if (shown.seen()) {  // a window in the way, closed before "Menú" is pressed again
                std::printf("  (\"Menú\" in %s showed %s)\n", GameTitles[number - 1], shown.title.c_str());
                escape(screen, shown);
            }
        }
        throw std::runtime_error(std::string("\"Menú\" in ") + GameTitles[number - 1] + " was not taken");
    };

    const Frame memory = lorvanta.open(GameTitles[1], click(menu, MenuButtons[1]), GameTitles[1]);
    screen.pointAt(lorvanta.follow("player set-up", 20 + 500));  // after the game's opening timers
    screen.idle(300);
    screen.type("ana");
    screen.key("Return");
    screen.type("bea");
    screen.pointAt(lorvanta.open("Los temas", [&] { screen.key("Return"); }));
    screen.idle(300);
    screen.key("Down");
    screen.key("Return");  // the first topic
    screen.idle(1000);
    for (int opening = 0; opening < 2; ++opening) {
        escape(screen, lorvanta.open("Opciones", click(memory, MemoryChoices)));
        escape(screen, lorvanta.open("Notas", click(memory, MemoryNotes)));
        if (opening == 0)
            escape(screen, lorvanta.open("Los temas", click(memory, MemoryWords)));
    }
    leave(memory, 2);

    for (int opening = 0; opening < 3; ++opening) {
        if (opening == 2) {
            screen.idle(HiddenLongMs);
            resident.hiddenLong.push_back(lorvanta.program().residentMiB());
        }
        // "Juego de memoria" was opened above; its later openings come last.
        for (int number : {1, 3, 4, 5, 6, 7, 2}) {
            if (opening == 0 && number == 2)
                continue;
            const char* title = GameTitles[number - 1];
            const Frame game = lorvanta.open(title, click(menu, MenuButtons[number - 1]), title);
            if (number == 1) {
                // "¡Burro!" asks for the keys too; cancelled, it goes back to the menu.
                escape(screen, lorvanta.follow("player set-up", 50 + 500));
                screen.idle(500);
            } else if (const Frame asked = screen.nextFrame(Clock::now(), 1500); asked.seen()) {
                // A game for two after one for one asks for the players again;
                // cancelled, it goes back to the menu by itself.
                std::printf("  (%s asked for the players)\n", title);
                escape(screen, asked);
                screen.idle(500);
            } else {
                leave(game, number);  // after the opening sequence
            }
        }
        if (opening == 0)
            resident.opened.push_back(lorvanta.program().residentMiB());
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it comes
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_open_window <program> <baseline> [rounds]\n");
        return 2;
    }
    const std::string scratch = useScratchHome("bench_open_window");
    if (scratch.empty())
        return 2;
    useInterfaceScale("1");  // the places it clicks are the windows' own at 1x

    ScreenWatch screen;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 3;
    std::printf("%s\n", loadAverage().c_str());
    Figures bare, lorvanta;
    std::vector<double> bareResident;
    Resident programResident;
    try {
        for (int round = 0; round < rounds; ++round) {
            bareResident.push_back(bareRound(screen, argv[2], bare));
            programRound(screen, argv[1], lorvanta, programResident);
            std::printf("round %d done, %s\n", round + 1, loadAverage().c_str());
        }
    } catch (const std::runtime_error& failure) {
        // What was timed before still counts.
        std::printf("stopped early: %s\n", failure.what());
    }
    std::printf("medians of %d rounds, against the bare dialog's first and second opening:\n", rounds);
    bare.print(bare);
    lorvanta.print(bare);
    const auto printResident = [&](const char* when, const std::vector<double>& program) {
        if (!program.empty())
            std::printf("resident %s: bare %.1f MiB, program %.1f MiB, ratio %.2f\n", when, median(bareResident),
                        median(program), median(program) / median(bareResident));
    };
    printResident("with every window opened once", programResident.opened);
    printResident("once they have been hidden 35 s", programResident.hiddenLong);
    std::filesystem::remove_all(scratch);
    return 0;
}
