#!/usr/bin/env bash
# The real program under Xvfb: it refuses bad starts in one line, opens a window, refuses a second game on its data
# folder in a line and a box, takes a real click on the consent prompt, and saves and quits cleanly on SIGTERM. The box
# is whole under a locale that the system lacks.
# Usage: desktop_test.sh PROGRAM
set -euo pipefail
program=$1

if [[ -z ${QUAYVALE_UNDER_XVFB-} ]]; then
    # The server keeps a picture of its screen in this folder.
    QUAYVALE_SCREEN=$(mktemp -d)
    export QUAYVALE_SCREEN
    QUAYVALE_UNDER_XVFB=1 xvfb-run --auto-servernum --server-args="-screen 0 800x1000x24 -fbdir $QUAYVALE_SCREEN" \
        "$0" "$@" || status=$?
    rm -rf "$QUAYVALE_SCREEN"
    exit "${status-0}"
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

# Under a locale that the system lacks, the box is as wide as under C.UTF-8, which every system has: no line is cut at
# its first letter outside ASCII. The saved game speaks German, so both boxes say the same.
printf 'boot\n' | "$program-drive" --language de --data-dir "$folder/german" - >/dev/null 2>&1
"$program" --data-dir "$folder/german" >"$folder/log" 2>&1 &
game=$!
await find_window
# The message box on the screen's picture, as "WIDTH MIDDLE FOOT": the first run down the screen's middle column of
# one dark grey, and that grey's run along a row inside it. Nothing, while there is none.
find_box() {
    python3 - "$QUAYVALE_SCREEN/Xvfb_screen0" <<'PICTURE'
import struct, sys
data = open(sys.argv[1], "rb").read()
header = struct.unpack(">25I", data[:100])
width, height, row_bytes, colours = header[4], header[5], header[12], header[19]
start = header[0] + colours * 12
pixel = lambda x, y: data[start + y * row_bytes + x * 4:start + y * row_bytes + x * 4 + 3]
middle = width // 2
is_grey = lambda p: max(p) < 80 and max(p) - min(p) < 8 and min(p) > 30
for top in range(height - 20):
    grey = pixel(middle, top)
    if is_grey(grey) and all(pixel(middle, top + down) == grey for down in range(20)):
        foot = next(y for y in range(top, height) if pixel(middle, y) != grey and pixel(middle + 60, y) != grey)
        left = next(x for x in range(middle, -1, -1) if pixel(x, top + 10) != grey)
        right = next(x for x in range(middle, width) if pixel(x, top + 10) != grey)
        print(right - left - 1, (left + right) // 2, foot)
        break
PICTURE
}
box_width() {
    LANG=$1 LC_ALL='' LC_MESSAGES='' "$program" --data-dir "$folder/german" >/dev/null 2>&1 &
    local box=$! found=() deadline=$((SECONDS + 60))
    until ((${#found[@]} == 3)); do
        ((SECONDS < deadline)) || fail "no box under $1"
        sleep 0.5
        read -r -a found < <(find_box)
    done
    # Its one button stands in the middle of its foot.
    xdotool mousemove "${found[1]}" "$((found[2] - 25))" click 1
    wait "$box" || true
    echo "${found[0]}"
}
whole=$(box_width C.UTF-8)
lacking=$(box_width xx_XX.UTF-8)
echo "The box is $whole wide under C.UTF-8, and $lacking under a locale that the system lacks."
[[ $lacking == "$whole" ]] || fail "the box under a locale that the system lacks is not as wide"
kill -TERM "$game"
wait "$game" || fail "exit code $? after SIGTERM"
game=
