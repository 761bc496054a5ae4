#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program, its tests and the fuzzing harnesses with clang,
# AddressSanitizer (with its leak checker) and UndefinedBehaviorSanitizer in
# build-sanitize/ alone, then runs the whole suite there, which replays the
# fuzzing corpora too. Any report fails the run. The programs carry the
# options and leak suppressions that they need themselves
# (src/SanitizerOptions.cpp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-sanitize
build_options=(-DLORVANTA_FUZZ=ON)
more_packages=(clang-14 libclang-rt-14-dev llvm-14)
export CC=clang-14 CXX=clang++-14
source "$root/scripts/setup.sh"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
