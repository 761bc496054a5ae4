#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from build/, unpacks it into a scratch root and
# checks that the installed program finds and loads every topic; also checks
# the menu entry, the software-centre description and the package's versions.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-packages.sh" dpkg-dev file desktop-file-utils appstream

desktop-file-validate "$root"/dist/*.desktop
appstreamcli validate --no-net "$root"/dist/*.metainfo.xml

cd "$root/build"
rm -f lorvanta_*.deb
cpack -G DEB >/dev/null
package=$(echo lorvanta_*.deb)
version=$(dpkg-deb -f "$package" Version)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$package" "$scratch"
installed="$scratch/usr/bin/lorvanta"

check() {  # what, expected, actual
    [[ $2 == "$3" ]] || { echo "$1: expected '$2', found '$3'" >&2; exit 1; }
}
check "changelog" "$version" "$(dpkg-parsechangelog -l "$root/dist/changelog" -S Version)"
check "lorvanta --version" "lorvanta $version" "$("$installed" --version)"
report=$(QT_QPA_PLATFORM=offscreen "$installed" --check-content) || { echo "$report" >&2; exit 1; }
check "lorvanta --check-content" "Every topic loads from $scratch/usr/share/lorvanta" "$report"
echo "$package installs and finds its content"
