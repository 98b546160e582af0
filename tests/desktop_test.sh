#!/usr/bin/env bash
# The real program under Xvfb: it refuses bad starts in one line, opens a window, refuses a second game on its data
# folder in a line and a box, takes a real click on the consent prompt, and saves and quits cleanly on SIGTERM.
# Usage: desktop_test.sh PROGRAM
set -euo pipefail
program=$1

if [[ -z ${QUAYVALE_UNDER_XVFB-} ]]; then
    QUAYVALE_UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 800x1000x24' "$0" "$@"
fi

folder=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null || true; rm -rf "$folder"' EXIT
export SDL_AUDIODRIVER=dummy
# The window system unloads libraries that still hold memory. The game's own leaks show in the other tests.
export LSAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "FAILED: $1"
    cat "$folder/log"
    exit 1
}

refuses() {
    if "$@" --data-dir "$folder/data" >"$folder/log" 2>&1; then fail "it accepted: $*"; fi
    [[ $(wc -l <"$folder/log") == 1 ]] || fail "not one line for: $*"
}

# Repeats a command until it succeeds.
await() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        kill -0 "$game" || fail "the game ended before: $*"
        ((SECONDS < deadline)) || fail "gave up on: $*"
        sleep 0.3
    done
}

refuses "$program" --no-such-option
refuses "$program" --size wide
refuses "$program" --assets "$folder/nowhere"
refuses env -u DISPLAY "$program"

# The driver shows the same prompt, so it knows where the button is.
read -r x y < <(printf 'wait 5\nwhere Accept\n' | "$program-drive" - 2>&1 | sed -n 's/.*Accept is at //p')

cd "$folder"
"$program" --data-dir "$folder/data" >"$folder/log" 2>&1 &
game=$!

find_window() { window=$(xdotool search --onlyvisible --name '^Quayvale$'); }
click_until_playing() {
    xdotool mousemove --window "$window" "$x" "$y" click 1
    # Starting a session ends with working out the idle gains.
    grep -q 'CalculateIdleGainsCommand' "$folder/log"
}
await find_window

# A second game on the same folder says why, in one line and in a box, and stops with 1 once the box is closed. The box
# stands in the middle of the screen, above the game's window, and has one button.
"$program" --data-dir "$folder/data" >"$folder/second" 2>&1 &
second=$!
said_why() { grep -q 'another game is running on the data folder' "$folder/second"; }
await said_why
[[ $(wc -l <"$folder/second") == 1 ]] || fail "the second game said more than one line"
for ((row = 250; row < 520; row += 10)); do
    kill -0 "$second" 2>/dev/null || break
    xdotool mousemove "$((800 / 2))" "$row" click 1
    sleep 0.2
done
status=0
wait "$second" || status=$?
[[ $status == 1 ]] || fail "the second game ended with $status"

await click_until_playing

kill -TERM "$game"
wait "$game" || fail "exit code $? after SIGTERM"
game=
base64 --decode "$folder/data/Profile/PlayerProfile.qvx" | grep -q '<GDPRState>Accepted' || fail "the consent was not saved"
if grep -qE '^\[(error|exception)\]' "$folder/log"; then fail "errors were logged"; fi
