#!/usr/bin/env bash
# Makes the pictures in docs/pictures anew through the driver: the three locations built up, the upgrade, reputation
# and boost screens, the tutorial and the special truck's cards, a wide window, French, and quayvale.png for the README.
set -euo pipefail
source "$(dirname "$0")/common.sh"

pictures=$root/docs/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$pictures"

[[ -x $root/build/release/quayvale-drive ]] || build release quayvale-drive
drive() {
    "$root/build/release/quayvale-drive" "$@" - 2>"$work/log" || {
        tail -20 "$work/log" >&2
        return 1
    }
}

# A built-up game, from the fixture. The first minute clears the rewards that wait on screen.
built_up() {
    rm -rf "$work/data"
    cp -r "$root/tests/fixtures/late_game" "$work/data"
    drive --data-dir "$work/data"
}

travel() {
    printf 'press WorldMap\nwait 1\npress Location%s\nwait 6\n' "$1"
}

built_up <<SCRIPT
boot
autoplay 60
$(travel 2)
drag 60 790 460 790 1
wait 2
drag 60 790 460 790 1
wait 4
shot $pictures/amber_bay.png
$(travel 3)
drag 500 790 100 790 1
wait 4
shot $pictures/frost_peak.png
$(travel 1)
wait 2
shot $pictures/clover_vale.png
drag 60 790 460 790 1
wait 4
shot $pictures/quayvale.png
press Truck 3
wait 1
shot $pictures/upgrade_screen.png
press Close
wait 1
press Reputation
wait 1
shot $pictures/reputation_screen.png
press Close
wait 1
press Boost
wait 1
shot $pictures/boost_card.png
SCRIPT

# A new player, a little way into the tutorial, when the hand shows the first drag.
drive <<SCRIPT
boot
wait 14
shot $pictures/tutorial.png
autoplay 600 until tutorial_step >= 7
wait 1
shot $pictures/tutorial_goal.png
autoplay 900 until tutorial_step >= 8
wait 4
press "Special truck"
wait 1
shot $pictures/special_truck_card.png
SCRIPT

# The special truck's upgrade card, which names what the truck earns.
drive <<SCRIPT
boot
build 1
autoplay 60
key escape
wait 1
press "Special truck"
wait 1
press Ok
wait 1
shot $pictures/special_truck_upgrade.png
SCRIPT

# A new player's first screen in a wide window, and in French.
drive --size 1280x720 <<SCRIPT
boot
wait 3
shot $pictures/wide_window.png
SCRIPT
drive --language fr <<SCRIPT
boot
autoplay 900 until tutorial_step >= 6
press Close
wait 12 until texts has troisième couloir
wait 1
shot $pictures/french.png
SCRIPT

ls "$pictures"
