#!/usr/bin/env bash
# Starts the real game on the 1280x720 Xvfb display that `./run window` provides, waits for a drawn frame, sees the
# times of its buffer swaps written where it was asked to, makes the window larger and waits for the picture to fill
# it, sees a second copy on the same data, and a save that cannot be
# read, refused in a message box, and no graphics driver refused in the game's own words, and quits the game.
set -euo pipefail
cd "$(dirname "$0")/../build"
data=$(mktemp -d)
swaps=$(mktemp)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data" "$swaps"' EXIT

# Xvfb keeps its screen in this file, 1280 x 4 bytes a row, the bottom row last. A blank part has a single colour; a
# drawn one, hundreds.
count_colours() {  # FIRST COUNT [LEFT]: in that many rows from the top, from that column on
    tail -c $(((720 - $1) * 1280 * 4)) Xvfb_screen0 | head -c $(($2 * 1280 * 4)) | od -An -v -tx4 -w4 |
        awk -v left="${3:-0}" '(NR - 1) % 1280 >= left' | sort -u | wc -l
}
await() {  # FIRST COUNT [LEFT]: until that part is drawn
    for _ in $(seq 60); do
        (($(count_colours "$@") > 200)) && return
        sleep 0.5
    done
    return 1
}
fail() {
    echo "$1" >&2
    cat window.log >&2
    exit 1
}

# The window starts in the upper left, and then fills the screen. A picture that kept to the old size would stay
# 960 wide, wherever it stands.
NEARMISS_SWAP_LOG=$swaps release/nearmiss --data-dir "$data" --size 960x540 2>window.log &
game=$!
window=$(timeout 60 xdotool search --sync --name '^Near Miss$' | head -n 1)
xdotool windowmove "$window" 0 0
await 0 540 || fail "The window stayed blank"
(($(count_colours 0 720 960) < 10)) || fail "The window is not where it was put"
# A swap a line, in milliseconds from the start, each later than the one before.
sleep 0.5
awk 'NR > 1 && $1 <= last { exit 1 } { last = $1 } END { exit NR < 10 }' "$swaps" ||
    fail "The times of the window's swaps were not written in order: $(head -c 200 "$swaps")"
xdotool windowsize "$window" 1280 720
await 0 720 960 || fail "The picture did not follow the window when it grew"

# A second copy on the same data says why it stops, in a box of its own, and goes when the box is closed.
release/nearmiss --data-dir "$data" 2>second.log &
second=$!
for _ in $(seq 40); do
    box=$(xwininfo -root -tree | awk -v game="$(printf '0x%x' "$window")" '/"Near Miss"/ && $1 != game { print $1; exit }')
    [[ -n $box ]] && break
    sleep 0.25
done
[[ -n $box ]] || fail "A second copy showed no message"
xdotool key --window "$box" Return
wait "$second" && fail "A second copy on the same data was not refused"
grep -q 'Another copy of the game is using the data folder' second.log || fail "A second copy did not say why it stopped"

# A save that cannot be read is never played over: the game says so in the same way, and stops without writing.
unreadable=$(mktemp -d)
mkdir "$unreadable/com.nearmiss.game.gd"
release/nearmiss --data-dir "$unreadable" 2>unreadable.log &
stopped=$!
box=""
for _ in $(seq 80); do
    box=$(xwininfo -root -tree | awk -v game="$(printf '0x%x' "$window")" \
        '/"Near Miss"/ && $1 != game { split($(NF - 1), size, "x"); if (size[1] < 900) { print $1; exit } }')
    [[ -n $box ]] && break
    sleep 0.25
done
[[ -n $box ]] || fail "A save that cannot be read showed no message"
xdotool key --window "$box" Return
wait "$stopped" && fail "A save that cannot be read did not stop the game"
grep -q 'com.nearmiss.game.gd cannot be read: not a plain file' unreadable.log ||
    fail "A save that cannot be read did not say why the game stopped"
[[ -d $unreadable/com.nearmiss.game.gd && -z $(find "$unreadable" -name '*.gd?*') ]] || fail "The save was moved"
rm -rf "$unreadable"

# With no graphics driver the game says what it needs, in its own words, and stops.
nodriver=$(mktemp -d)
LIBGL_DRIVERS_PATH=$nodriver timeout 30 release/nearmiss --data-dir "$nodriver" >nodriver.log 2>&1 &&
    fail "The game ran with no graphics driver"
grep -q 'The game needs OpenGL ES 3' nodriver.log || { cat nodriver.log >&2; fail "No graphics driver did not say why"; }
if grep -q 'X Error' nodriver.log; then cat nodriver.log >&2; fail "No graphics driver ended in an X error"; fi
rm -rf "$nodriver"

kill -TERM "$game"
wait "$game" || fail "The game did not quit cleanly"
if grep '^error:' window.log >&2; then exit 1; fi
echo "The game drew a frame in a window, wrote the times of its swaps, followed it when it grew, refused a second copy, an unreadable save and no" \
    "graphics driver, and quit cleanly."
