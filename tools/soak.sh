#!/usr/bin/env bash
# Builds the driver and watches the late profile for many game hours: objects and memory after each, and their gain an
# hour once the game has settled. See "Soak" in docs/testing.md; the options are those of tools/soak.py.
set -euo pipefail
source "$(dirname "$0")/common.sh"

build release quayvale-drive
exec python3 "$root/tools/soak.py" "$root" "$@"
