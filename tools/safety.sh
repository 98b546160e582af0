#!/usr/bin/env bash
# The long forms of the safety tests in tests/game/safety_test.cpp: 100,000 random inputs under the sanitizers,
# 1,000 kills around saves, 8 hours of play on the late profile, and an hour of play with restarts beside each hostile
# profile folder. See docs/testing.md.
#
#   tools/safety.sh [monkey|kills|soak|folders]...   (all four if none is named)
#
# QUAYVALE_SAFETY_SEED, QUAYVALE_MONKEY_INPUTS, QUAYVALE_KILLS, QUAYVALE_SOAK_MINUTES and QUAYVALE_FOLDER_MINUTES
# change the sizes.
set -euo pipefail
source "$(dirname "$0")/common.sh"

export QUAYVALE_MONKEY_INPUTS=${QUAYVALE_MONKEY_INPUTS:-100000}
export QUAYVALE_KILLS=${QUAYVALE_KILLS:-1000}
export QUAYVALE_SOAK_MINUTES=${QUAYVALE_SOAK_MINUTES:-480}
export QUAYVALE_FOLDER_MINUTES=${QUAYVALE_FOLDER_MINUTES:-60}

run() {
    local preset=$1 filter=$2
    build "$preset" game_tests quayvale-drive
    echo "== $filter ($preset)" >&2
    "$root/build/$preset/game_tests" --gtest_filter="$filter"
}

(($# > 0)) || set -- monkey kills soak folders
for part in "$@"; do
    case $part in
    monkey) run sanitize 'MonkeyTest.*' ;;
    kills) run release 'SavedProgressTest.*' ;;
    soak) run release 'SoakTest.*' ;;
    folders) run release 'HostileFolderTest.*' ;;
    *)
        echo "tools/safety.sh: there is no \"$part\"; choose monkey, kills, soak or folders" >&2
        exit 2
        ;;
    esac
done
