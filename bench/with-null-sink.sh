#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against a sound server of its own whose only output is a
# null sink, so that what the program plays can be recorded from the sink's
# monitor and nothing is heard. The server ends with the command.
#
#   bench/with-null-sink.sh <command> [arguments...]
set -euo pipefail
scratch=$(mktemp -d)
server_pid=
cleanup() {
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/run" "$scratch/home"
HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --log-target=file:"$scratch/server.log" \
    -L "module-native-protocol-unix socket=$scratch/native auth-anonymous=1" \
    -L "module-null-sink sink_name=bench" &
server_pid=$!
for _ in $(seq 100); do
    [[ -S $scratch/native ]] && break
    sleep 0.05
done
[[ -S $scratch/native ]] || { echo "the sound server did not start; see $scratch/server.log" >&2; exit 1; }
PULSE_SERVER=unix:$scratch/native "$@"
