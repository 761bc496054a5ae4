#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher's way to Lorvanta's Debian package: installs what is missing,
# builds the program alone (no tests) in build-package/, makes the .deb there
# and prints the one command that installs it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-package
build_options=(-DBUILD_TESTING=OFF)
more_packages=(dpkg-dev file)

echo "Building Lorvanta (7 to 20 minutes on a two-core computer)…"
source "$root/scripts/setup.sh" lorvanta

echo "Making the package…"
cd "$build"
rm -f lorvanta_*.deb
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cpack -G DEB >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
package=$(echo "$build"/lorvanta_*.deb)

echo
echo "The package is ready. To install it, run this as root:"
printf "    apt install %q\n" "$package"
