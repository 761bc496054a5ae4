#!/usr/bin/env bash
# Sets up, builds and starts Lorvanta.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/setup.sh"
exec "$root/build/bin/lorvanta"
