// SPDX-License-Identifier: GPL-3.0-or-later
// What drawing the interface at twice its size costs in play: the processor
// time of a move in "Juego del ahorcado" with the program started at
// --scale=2, against the same program at --scale=1 in the same run. A move
// is a letter typed and everything it sets going (the letter spoken, the
// check, the word or the gallows redrawn, the figure's swing, the result
// card), counted until the window is still again. Launches alternate between
// the two scales, so that a busy machine weighs on both alike; prints the
// medians of the moves and their ratio.
//
//   bench_scaled_moves <program> [rounds]   (on an X display without a window
//   manager at least 1920 x 1440, e.g. xvfb-run -a -s "-screen 0 2560x1600x24")
#include "screen/ScreenWatch.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Letters that most of the built-in words hold, so that most moves redraw
// the word rather than only the gallows.
constexpr const char* Letters[] = {"e", "a", "o", "s", "r", "n", "l", "i"};
// Long enough for a letter's check (0.9 s) and a wrong letter's swing (1.6 s).
constexpr double MoveMs = 2800;

// A point of a window's panel, which the window keeps centred; `scale` is
// the program's.
void clickOnPanel(ScreenWatch& screen, const Frame& window, int scale, int x, int y)
{
    screen.click(window.x + static_cast<int>(std::lround(window.width / 2.0 + (x - 470) * scale)),
                 window.y + static_cast<int>(std::lround(window.height / 2.0 + (y - 352) * scale)));
}

// One launch at `scale`: the processor time of each move, in ms.
std::vector<double> play(ScreenWatch& screen, const char* program, int scale)
{
    screen.forget();
    const Launched lorvanta(program, {"--scale=" + std::to_string(scale)});
    const Frame menu = screen.nextFrame(Clock::now());
    if (!menu.seen())
        return {};
    screen.idle(5000);  // the cover opens
    screen.forget();
    clickOnPanel(screen, menu, scale, 804, 100);  // "Juego del ahorcado"
    const Frame game = screen.nextFrame(Clock::now());
    if (!game.seen())
        return {};
    screen.idle(2000);                              // its opening
    clickOnPanel(screen, game, scale, 462, 500);    // "Comenzar"
    screen.idle(1500);
    std::vector<double> moves;
    for (const char* letter : Letters) {
        const double before = lorvanta.busyMs();
        screen.key(letter);
        screen.idle(MoveMs);
        moves.push_back(lorvanta.busyMs() - before);
    }
    return moves;
}

void append(std::vector<double>& all, const std::vector<double>& more)
{
    all.insert(all.end(), more.begin(), more.end());
}

}  // namespace

int main(int argc, char* argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it comes
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_scaled_moves <program> [rounds]\n");
        return 2;
    }
    const std::string scratch = useScratchHome("bench_scaled_moves");
    if (scratch.empty())
        return 2;

    ScreenWatch screen;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    std::printf("%s\n", loadAverage().c_str());
    std::vector<double> normal, doubled;
    for (int round = 0; round < rounds; ++round) {
        const std::vector<double> at1 = play(screen, argv[1], 1);
        const std::vector<double> at2 = play(screen, argv[1], 2);
        if (at1.empty() || at2.empty()) {
            std::fprintf(stderr, "the program or its game showed no window within 20 s\n");
            std::filesystem::remove_all(scratch);
            return 1;
        }
        append(normal, at1);
        append(doubled, at2);
        std::printf("round %d: a move at 1x %.1f ms, at 2x %.1f ms (medians of %zu)\n", round + 1, median(at1),
                    median(at2), at1.size());
    }
    std::printf("medians of %zu moves each, %s:\n", normal.size(), loadAverage().c_str());
    std::printf("processor time of a move: 1x %.1f ms, 2x %.1f ms, ratio %.2f\n", median(normal), median(doubled),
                median(doubled) / median(normal));
    std::filesystem::remove_all(scratch);
    return 0;
}
