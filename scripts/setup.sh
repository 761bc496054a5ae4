#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, then configures and builds
# Lorvanta: the targets named as arguments, or everything. Sourced by run.sh,
# test.sh, sanitize.sh and package.sh; a caller may set, before sourcing it,
#   build          the build folder (build/ unless set)
#   build_options  more CMake options for it (an array)
#   more_packages  more Debian packages that it needs (an array)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${build:-$root/build}
[[ -v build_options ]] || build_options=()
[[ -v more_packages ]] || more_packages=()
"$root/scripts/install-packages.sh" \
    cmake g++ make pkg-config \
    qt6-base-dev qt6-wayland qt6-image-formats-plugins libgl-dev libsdl2-dev libxdamage-dev libxtst-dev \
    libespeak-ng-dev espeak-ng-data \
    fonts-comic-neue fonts-liberation fonts-dejavu-core "${more_packages[@]}"

# A checkout once built by another user (often root) leaves a build folder, or
# files in it, that its owner cannot write to; say so plainly rather than
# fail deep inside CMake.
if [[ -e $build && $(id -u) -ne 0 && -n $(find "$build" ! -user "$(id -u)" -print -quit) ]]; then
    echo "$build (or something in it) belongs to another user; $(id -un) cannot build in it." >&2
    echo "Run this as root, then run this command again:" >&2
    echo "    rm -rf '$build'" >&2
    exit 1
elif [[ ! -e $build && ! -w $root ]]; then
    echo "$(id -un) cannot write to $root: copy the checkout to a folder of your own." >&2
    exit 1
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${build_options[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" ${1:+--target "$@"}
