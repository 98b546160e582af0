#!/usr/bin/env bash
# Makes tests/fixtures/late_game anew: a player who has been through the tutorial, and then bought all there is.
set -euo pipefail
source "$(dirname "$0")/common.sh"

fixture=$root/tests/fixtures/late_game
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

build release quayvale-drive
# It starts as long before noon as it plays.
"$root/build/release/quayvale-drive" --data-dir "$data" --now 2026-01-31T10:50:00Z - 2>"$data/log" <<SCRIPT
boot
autoplay 3600
build
autoplay 570
status
SCRIPT

rm -rf "$fixture"
mkdir -p "$fixture/Profile"
cp "$data/Profile/PlayerProfile.qvx" "$fixture/Profile/"
