#!/usr/bin/env bash
# Builds the release preset and prints the game's performance on the late profile beside what it must reach, and beside
# that of each other checkout named, measured against its own build. See "Performance" in docs/testing.md.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build release quayvale-drive quayvale-benchmarks
exec python3 "$root/tools/bench.py" "$root" "$@"
