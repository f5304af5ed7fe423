#!/usr/bin/env bash
# usage: check_stalled_contexts.sh PLAYTEST SHIM
# The threads that compile ahead, and the one that makes mipmaps, draw in graphics contexts of their own. Where those
# hang, or cannot be made, the frames draw all the same within about a second, and a quit waits for them 3 s at most.
set -u
playtest=$(realpath "$1")
shim=$(realpath "$2")
# A sanitized game wants its sanitizer's runtime first of all.
asan=$(ldd "$playtest" | awk '/libasan/ {print $3}')
[[ -z $asan ]] || shim="$asan:$shim"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0
# A shot is whole, so it waits for every texture's mipmaps, however they are made.
script=$'frames start\nwait 3\nexpect frame.draws > 0\nshot whole.png\nframes shown'

for mode in hang slow fail; do
    rm -rf "${data:?}"/*
    # The time at which the script was done, and the one at which the game had quit.
    : >"$data/times"
    (cd "$data" && CONTEXT_SHIM=$mode LD_PRELOAD=$shim timeout 60 "$playtest" --data-dir "$data/game" - <<<"$script") \
        2>"$data/log" | while IFS= read -r line; do
        [[ $line == shown:* ]] && date +%s%N >>"$data/times"
    done
    played=${PIPESTATUS[0]}
    [[ -s $data/whole.png ]] || { echo "$mode: no shot"; status=1; }
    date +%s%N >>"$data/times"
    mapfile -t times <"$data/times"
    if ((played != 0)) || ((${#times[@]} != 2)); then
        echo "$mode: the game did not draw, or did not quit (exit $played):"
        tail -n 5 "$data/log"
        status=1
        continue
    fi
    quit_ms=$(((times[1] - times[0]) / 1000000))
    ((quit_ms < 4000)) || { echo "$mode: the quit took $quit_ms ms"; status=1; }
    echo "$mode: drew, and quit in $quit_ms ms"
    told=$(grep -c 'No graphics context can be made' "$data/log")
    [[ $mode != fail || $told == 1 ]] || { echo "fail: said $told times that no context can be made"; status=1; }
done
exit $status
