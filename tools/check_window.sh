#!/usr/bin/env bash
# Starts the real game on the Xvfb display that `./run window` provides, waits for a drawn frame, and quits it.
set -euo pipefail
cd "$(dirname "$0")/../build"
data=$(mktemp -d)
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

# Xvfb keeps its screen in this file. A blank one has a single colour; a drawn one, hundreds.
count_colours() { tail -c 3000000 Xvfb_screen0 | od -An -v -tx4 -w4 | sort -u | wc -l; }

release/nearmiss --data-dir "$data" 2>window.log &
game=$!
timeout 60 xdotool search --sync --name '^Near Miss$' >/dev/null
for _ in $(seq 60); do
    (($(count_colours) > 200)) && drawn=true && break
    sleep 0.5
done
[[ ${drawn:-} ]] || { echo "The window stayed blank" >&2; cat window.log >&2; exit 1; }

kill -TERM "$game"
wait "$game" || { echo "The game did not quit cleanly" >&2; cat window.log >&2; exit 1; }
if grep '^error:' window.log >&2; then exit 1; fi
echo "The game drew a frame in a window and quit cleanly."
