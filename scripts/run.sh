#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts Lorvanta (the program only, not the tests).
set -euo pipefail
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "Lorvanta needs a display: start it from a terminal on your desktop." >&2
    exit 1
fi
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh" lorvanta
exec "$root/build/bin/lorvanta"
