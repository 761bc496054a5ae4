#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How much processor time the program takes while nothing moves: over 10 s
# while the menu waits (its music switched off with "Música"), and over 10 s
# while "Juego del ahorcado" waits for a letter; against a bare Qt window
# waiting in the same run. Prints the processor time (utime + stime from
# /proc) and the wake-ups (context switches of all threads) per 10 s.
#
#   bench/idle_cpu.sh <program> <baseline>    (on an X display, with xdotool)
set -euo pipefail
program=$1 baseline=$2
command -v xdotool >/dev/null || { echo "needs xdotool (Debian: xdotool)" >&2; exit 2; }
[[ -n ${DISPLAY:-} ]] || { echo "needs an X display, e.g. xvfb-run -a $0 ..." >&2; exit 2; }

# The program keeps nothing between runs; a scratch home keeps the desktop's
# settings of the one running the bench out of the figures all the same.
scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT
export HOME=$scratch XDG_CONFIG_HOME=$scratch/config

ticks=$(getconf CLK_TCK)
cpu_ms() {  # utime + stime of the whole process, in ms
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }  # the fields after the program's name
    read -r -a field <<<"$stat"
    echo $(((field[11] + field[12]) * 1000 / ticks))
}
threads() {  # one line per thread: its id, context switches and ns on a processor so far
    local task
    for task in /proc/"$1"/task/*; do
        echo "${task##*/} $(awk '/ctxt_switches/ { n += $2 } END { print n }' "$task/status" 2>/dev/null || echo 0)" \
            "$(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)"
    done
}
# "<cpu ms> <cpu us> <wake-ups>" over the next 10 s; a thread that ended
# meanwhile is left out, one that started counts from its start.
over_10s() {
    local cpu before
    cpu=$(cpu_ms "$1") before=$(threads "$1")
    sleep 10
    echo "$(($(cpu_ms "$1") - cpu))" "$(threads "$1" | awk -v before="$before" '
        BEGIN { n = split(before, b, "\n"); for (i = 1; i <= n; i++) { split(b[i], f, " "); cs[f[1]] = f[2]; ns[f[1]] = f[3] } }
        { wake += $2 - cs[$1]; run += $3 - ns[$1] }
        END { printf "%d %d", run / 1000, wake }')"
}
launch() {
    "$1" >/dev/null 2>&1 &
    pids+=($!)
    launched=$!
}
# Clicks at x, y in the window titled $1.
click() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

launch "$baseline"
sleep 3
read -r bare_cpu bare_us bare_wake < <(over_10s "$launched")
kill "$launched"

launch "$program"
menu=$(xdotool search --sync --name '^Lorvanta$' | head -1)
sleep 5                  # the cover has opened and the music has started
click "$menu" 329 636    # "Música": the music off
sleep 4                  # the player lets go of the sound server 3 s after the last sound
read -r menu_cpu menu_us menu_wake < <(over_10s "$launched")
click "$menu" 801 100    # "Juego del ahorcado"
sleep 2
xdotool key Return       # "Comenzar", which has the focus: the game waits for a letter
sleep 4
read -r game_cpu game_us game_wake < <(over_10s "$launched")
kill "$launched"

ratio() { awk -v p="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", p / b; else printf "-" }'; }
echo "per 10 s             processor ms (us)  wake-ups   ratio to the bare window: processor, wake-ups"
printf "bare window          %8d (%7d)  %8d\n" "$bare_cpu" "$bare_us" "$bare_wake"
printf "menu, music off      %8d (%7d)  %8d   %s, %s\n" "$menu_cpu" "$menu_us" "$menu_wake" \
    "$(ratio "$menu_us" "$bare_us")" "$(ratio "$menu_wake" "$bare_wake")"
printf "game waiting         %8d (%7d)  %8d   %s, %s\n" "$game_cpu" "$game_us" "$game_wake" \
    "$(ratio "$game_us" "$bare_us")" "$(ratio "$game_wake" "$bare_wake")"
