#!/usr/bin/env bash
# usage: tools/window_bench.sh CHECKOUT SCENE [SECONDS]
# Starts the game of a checkout's build in a window under Xvfb, as the first launch after an install (the driver's
# cache of compiled shaders empty), for a new player or a returning one (SCENE: new_player or returning_player), lets
# it run SECONDS (10 by default) untouched, quits it, and prints from the times of its buffer swaps
# `window: first_frame_ms=N longest_gap_ms=N longest_at_s=N gaps_over_100=N swaps=N`: the time from the program's start to
# its first swap, the longest time between two swaps and the second at which it began, and how many were over 100 ms. A build that
# does not give the times of its swaps prints nothing.
set -euo pipefail
checkout=$(cd "$1" && pwd)
scene=$2
seconds=${3:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data" "$work/cache"

if [[ $scene == returning_player ]]; then
    # A player past the first day with every lesson done, who has been home once.
    sed '/^#/d' "$checkout/tests/scenarios/returning_player.inc" |
        "$checkout/build/release/playtest" --data-dir "$work/data" - >/dev/null 2>"$work/prepare.log" ||
        { tail -n 5 "$work/prepare.log" >&2; exit 1; }
fi

# shellcheck disable=SC2016 # the inner script is handed its values as arguments
xvfb-run --auto-servernum --server-args="-screen 0 1280x720x24" env MESA_SHADER_CACHE_DIR="$work/cache" \
    NEARMISS_SWAP_LOG="$work/swaps" bash -c '
        "$1" --data-dir "$2" 2>"$3" &
        game=$!
        sleep "$4"
        kill -TERM "$game"
        wait "$game"' - "$checkout/build/release/nearmiss" "$work/data" "$work/game.log" "$seconds" ||
    { tail -n 5 "$work/game.log" >&2; exit 1; }

[[ -s $work/swaps ]] || exit 0
awk '
    NR == 1 { first = $1 }
    NR > 1 {
        gap = $1 - last
        if (gap > longest) { longest = gap; at = last }
        if (gap > 100) ++over
    }
    { last = $1 }
    END { printf "window: first_frame_ms=%.0f longest_gap_ms=%.0f longest_at_s=%.2f gaps_over_100=%d swaps=%d\n", first, longest, at / 1000, over, NR }
' "$work/swaps"
