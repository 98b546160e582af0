#!/usr/bin/env bash
# The long form of tests/game/sheet_sweep_test.cpp: every value of every shipped sheet, changed one cell at a time to an
# unreadable word, nothing, 0, -1 and a huge number, played as the last fetched configuration on a new and a late
# profile, and as the built-in one on a new profile, and judged on play, money and, for a word, nothing or a number that
# its column cannot mean, progress.
# See docs/testing.md.
#
#   tools/sweep.sh [fetched|built-in]...   (both if none is named)
#
# QUAYVALE_SWEEP_CHANGES plays a seeded sample of that many changes (0, all of them, by default),
# QUAYVALE_SWEEP_SEED (1) chooses it, QUAYVALE_SWEEP_JOBS (3) runs that many games at a time, and
# QUAYVALE_SWEEP_ONLY keeps only the changes whose "Sheet Column" holds its text, QUAYVALE_SWEEP_UNWRITTEN=1 only the
# words and empty cells, QUAYVALE_SWEEP_NUMBERS=1 only the numbers, QUAYVALE_SWEEP_ROWS=first only the first row of
# values, QUAYVALE_SWEEP_PROFILES=new or late only that profile for the fetched sheets, and QUAYVALE_SWEEP_FAILURES
# names a file to which each failing run adds a line.
set -euo pipefail
source "$(dirname "$0")/common.sh"

export QUAYVALE_SWEEP_CHANGES=${QUAYVALE_SWEEP_CHANGES:-0}
export QUAYVALE_SWEEP_JOBS=${QUAYVALE_SWEEP_JOBS:-3}

(($# > 0)) || set -- fetched built-in
build release game_tests quayvale-drive
for part in "$@"; do
    case $part in
    fetched) filter='SheetSweepTest.AnyValueInTheFetchedSheetsPlays' ;;
    built-in) filter='SheetSweepTest.*BuiltIn*:SheetSweepTest.AnyValueIsRead*' ;;
    *)
        echo "tools/sweep.sh: there is no \"$part\"; choose fetched or built-in" >&2
        exit 2
        ;;
    esac
    echo "== $part" >&2
    "$root/build/release/game_tests" --gtest_filter="$filter"
done
