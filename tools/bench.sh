#!/usr/bin/env bash
# usage: tools/bench.sh [--against REF]
# Plays the starts, in the playtest and in a real window, and the frame benchmarks, then runs the benchmarks of the
# code, from a build of the checkout. Each
# figure is printed with its scene: the script's name, and the phase, graphics level and screen size that the
# playtest names, and each bench line the CPU time a frame that it read from outside (`proc_cpu_ms`). It prints the
# machine's load at the start and at the end, and a summary table last.
# With --against, it builds the commit REF in a checkout of its own under build/against/ and plays each script with
# the two builds in turn, the order swapped from one script to the next so that neither build always goes first on
# a machine whose load drifts; it prints each figure of both and the ratio of this checkout's to REF's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export LC_NUMERIC=C  # the wall clock's seconds, as awk reads them
ref=''
case ${1:-} in
    --against) ref=${2:?"--against needs a commit"} ;;
    '') ;;
    *) echo "usage: tools/bench.sh [--against REF]" >&2; exit 2 ;;
esac
results=$root/build/bench
rm -rf "$results"
mkdir -p "$results"

# Checks out and builds REF under build/against/, sharing the compiler's cache with this checkout's build.
build_ref() {
    local tree=$root/build/against commit
    commit=$(git -C "$root" rev-parse --verify "$1^{commit}")
    if [[ -d $tree ]]; then
        git -C "$tree" checkout --quiet --detach "$commit"
    else
        git -C "$root" worktree add --quiet --detach "$tree" "$commit"
    fi
    [[ -f $tree/build/release/build.ninja ]] || (cd "$tree" && cmake --preset release >/dev/null)
    ninja -C "$tree/build/release" nearmiss playtest benchmarks >&2
    echo "$tree"
}

# Turns the playtest's lines into figures, one a line: `SCENE MEASURE LABEL NAME VALUE`. A bench line gives its phase
# as `phase=`, and its MEASURE counts the script's bench lines, so that the two builds' match even where one labels
# them otherwise or not at all. `frames NAME` gives `NAME:`, as the whole script's time does `script:` and the real
# window's swaps `window:`; their MEASURE is that name.
figures() {
    awk -v scene="$1" '
        /(^| )fps=/ || /^[a-z_]+: [a-z_0-9]+=/ {
            label = ""
            for (i = 1; i <= NF; ++i) {
                if ($i ~ /:$/) label = substr($i, 1, length($i) - 1)
                else if ($i ~ /^(phase|quality|size)=/) label = label (label == "" ? "" : "/") substr($i, index($i, "=") + 1)
            }
            key = $1 ~ /:$/ ? label : sprintf("%02d", ++measure)
            for (i = 1; i <= NF; ++i) {
                if ($i !~ /^[a-z0-9_]+=[-0-9.]+$/) continue
                split($i, pair, "=")
                if (pair[1] == "quality") continue
                if (pair[1] == "median_ms") pair[1] = "p50_ms"  # as older builds name it
                printf "%s %s %s %s %s\n", scene, key, (label == "" ? "-" : label), pair[1], pair[2]
            }
        }'
}

# The seconds of each `bench S` that a script of a checkout plays, in order, its includes followed as the scenario
# runner does.
bench_seconds() {
    local tree=$1 line
    while IFS= read -r line || [[ -n $line ]]; do
        case $line in
            '#! include '*) bench_seconds "$tree" "$tree/tests/scenarios/${line#'#! include '}" ;;
            'bench '*) echo "${line#bench }" ;;
        esac
    done <"$2"
}

# The playtest that runs under the process PID, if one does.
playtest_under() {
    local comm candidate up stat fields
    for comm in /proc/[0-9]*/comm; do
        { read -r candidate <"$comm"; } 2>/dev/null && [[ $candidate == playtest ]] || continue
        candidate=${comm#/proc/} candidate=${candidate%/comm} up=$candidate
        while ((up > 1)); do
            [[ $up == "$1" ]] && { echo "$candidate"; return; }
            { read -r stat <"/proc/$up/stat"; } 2>/dev/null || break
            read -ra fields <<<"${stat##*) }"
            up=${fields[1]}
        done
    done
}

# Writes `SECONDS PID TICKS` every 20 ms while PID runs: the wall clock, and the CPU time of the playtest under it,
# every thread's, in ticks of the system's clock.
sample_cpu() {
    local under=$1 pid='' stat fields pause
    exec {pause}<> <(:)
    while kill -0 "$under" 2>/dev/null; do
        [[ -n $pid && -r /proc/$pid/stat ]] || pid=$(playtest_under "$under")
        if [[ -n $pid ]] && { read -r stat <"/proc/$pid/stat"; } 2>/dev/null; then
            read -ra fields <<<"${stat##*) }"
            echo "$EPOCHREALTIME $pid $((fields[11] + fields[12]))"
        fi
        read -t 0.02 -u "$pause" || true
    done
}

# Adds `proc_cpu_ms=` to each bench line: the playtest's CPU time a drawn frame, read from outside over the seconds that
# the bench drew, so that a build that gives no such figure of its own is measured as this one is. A bench of S
# seconds draws 60 frames a second of its clock, and so lasted 60 S / fps seconds before its line.
add_outside_cpu() {
    local stamped=$1 samples=$2 tree=$3 script=$4
    awk -v ticks_per_second="$(getconf CLK_TCK)" -v seconds="$(bench_seconds "$tree" "$script" | tr '\n' ' ')" '
        FILENAME == ARGV[1] { at[++n] = $1; pid[n] = $2; ticks[n] = $3; next }
        {
            stamp = $1; sub(/^[^ ]+ /, "")
            if (!/(^| )fps=/) { print; next }
            frames = 60 * bench[++benches]
            fps = $0; sub(/.*(^| )fps=/, "", fps); fps += 0
            if (frames <= 0 || fps <= 0) { print; next }
            cpu = TicksAt(stamp) - TicksAt(stamp - frames / fps)
            printf "%s proc_cpu_ms=%.2f\n", $0, cpu < 0 ? 0 : cpu * 1000 / ticks_per_second / frames
        }
        BEGIN { split(seconds, bench, " ") }
        # The ticks at that moment, between the two samples around it, of the process sampled last before it.
        function TicksAt(t,    i) {
            for (i = n; i > 1 && at[i] > t; --i) {}
            if (i == n || pid[i + 1] != pid[i] || at[i + 1] == at[i]) return ticks[i]
            return ticks[i] + (ticks[i + 1] - ticks[i]) * (t - at[i]) / (at[i + 1] - at[i])
        }' "$samples" "$stamped"
}

# Plays a script in the background, each of its lines stamped with the wall clock as it comes, with its CPU sampled.
play_sampled() {
    local build=$1 script=$2 out=$3 cache=$4 runner sampler status=0
    (env ${cache:+MESA_SHADER_CACHE_DIR="$cache"} "$build/tests/support/run_scenario.sh" \
        "$build/build/release/playtest" "$script" 2>"$results/playtest.log" |
        while IFS= read -r line; do echo "$EPOCHREALTIME $line"; done >"$out.stamped") &
    runner=$!
    sample_cpu "$runner" >"$out.samples" &
    sampler=$!
    wait "$runner" || status=$?
    wait "$sampler" || true
    add_outside_cpu "$out.stamped" "$out.samples" "$build" "$script" >"$out"
    return "$status"
}

# Plays a script with the playtest of a build, echoing its lines with the scene before them and keeping its figures.
play() {
    local build=$1 script=$2 side=$3 scene cache='' status=0
    scene=$(basename "$script" .play)
    # A start is played as the first launch after an install: with the driver's cache of compiled shaders empty.
    [[ $script != */startup/* ]] || cache=$(mktemp -d)
    # The whole script's CPU time, every process's and thread's, which any build gives.
    local TIMEFORMAT='script: cpu_s=%3U+%3S wall_s=%3R'
    { time play_sampled "$build" "$script" "$results/$side.$scene.out" "$cache" || status=$?; } \
        2>"$results/$side.$scene.time"
    [[ -z $cache ]] || rm -rf "$cache"
    ((status == 0)) || { tail -n 5 "$results/playtest.log" >&2; return 1; }
    awk '/^script:/ { split($2, cpu, /[=+]/); printf "script: cpu_s=%.2f %s\n", cpu[2] + cpu[3], $3 }' \
        "$results/$side.$scene.time" >>"$results/$side.$scene.out"
    # A start is also played in a real window, whose buffer swaps say where the picture stood still.
    if [[ $script == */startup/* ]]; then
        "$root/tools/window_bench.sh" "$build" "$scene" >>"$results/$side.$scene.out" || return 1
    fi
    sed "s/^/$side $scene /" "$results/$side.$scene.out"
    figures "$scene" <"$results/$side.$scene.out" >>"$results/$side.figures"
}

# The benchmarks of the code, their time and CPU time a repetition, as figures. The table's counters differ from one
# benchmark to the next, which only the console's format allows.
code_figures() {
    "$1/build/release/benchmarks" --benchmark_color=false 2>/dev/null >"$results/$2.code.txt"
    sed "s/^/$2 code /" "$results/$2.code.txt"
    awk '$3 ~ /^(ns|us|ms|s)$/ && $5 == $3 {
            name = $1; sub(/\/real_time$/, "", name)
            printf "code %s - time_%s %s\ncode %s - cpu_%s %s\n", name, $3, $2, name, $3, $4
        }' "$results/$2.code.txt" >>"$results/$2.figures"
}

echo "load at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
ref_tree=''
[[ -z $ref ]] || ref_tree=$(build_ref "$ref")
round=0
for script in "$root"/benchmarks/startup/*.play "$root"/benchmarks/frames/*.play; do
    sides=(ours)
    if [[ -n $ref_tree ]]; then
        # REF plays its own script, so that each build is asked what it understands; a scene that REF does not have
        # is played by REF from this checkout's script.
        ref_script=$ref_tree/${script#"$root"/}
        [[ -f $ref_script ]] || ref_script=$script
        if ((round++ % 2)); then sides=(ref ours); else sides=(ours ref); fi
    fi
    for side in "${sides[@]}"; do
        if [[ $side == ours ]]; then play "$root" "$script" ours; else play "$ref_tree" "$ref_script" ref; fi
    done
done
code_figures "$root" ours
[[ -z $ref_tree ]] || code_figures "$ref_tree" ref
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"

# The summary: a row a measure, a column a figure; with REF, each cell is `ours/ref=ratio`.
summary_columns="cpu_s wall_s fps cpu_ms proc_cpu_ms p50_ms p95_ms p99_ms max_ms rss_mb atlas_writes frames over_100ms longest_ms at_s
    first_frame_ms longest_gap_ms gaps_over_100"
echo
echo "summary${ref:+ (this checkout / $ref = ratio)}"
awk -v columns="$summary_columns" -v against="$ref_tree" '
    FILENAME ~ /ours.figures$/ {
        row = $1 " " $2
        ours[row, $4] = $5
        if (!(row in names)) { order[++rows] = row; label[row] = $1 " " ($3 == "-" ? $2 : $3) }
        names[row] = names[row] " " $4
    }
    FILENAME ~ /ref.figures$/ { theirs[$1 " " $2, $4] = $5 }
    END {
        n = split(columns, column, " ")
        printf "%-46s", "scene"
        for (c = 1; c <= n; ++c) printf " %16s", column[c]
        printf "\n"
        for (r = 1; r <= rows; ++r) {
            if (order[r] ~ /^code /) continue
            printf "%-46s", label[order[r]]
            for (c = 1; c <= n; ++c) printf " %16s", cell(order[r], column[c])
            printf "\n"
        }
        if (against == "") exit
        printf "\nevery figure: scene, figure, this checkout, REF, ratio\n"
        for (r = 1; r <= rows; ++r) {
            k = split(names[order[r]], name, " ")
            for (i = 1; i <= k; ++i) {
                if (!((order[r], name[i]) in theirs)) continue
                mine = ours[order[r], name[i]]; other = theirs[order[r], name[i]]
                printf "%-46s %-16s %12s %12s %8s\n", label[order[r]], name[i], mine, other,
                       other + 0 == 0 ? "-" : sprintf("%.3f", mine / other)
            }
        }
    }
    function cell(row, name) {
        if (!((row, name) in ours)) return "-"
        if (against == "") return ours[row, name]
        if (!((row, name) in theirs)) return ours[row, name] "/-"
        return ours[row, name] "/" theirs[row, name] "=" (theirs[row, name] + 0 == 0 ? "-" : sprintf("%.2f", ours[row, name] / theirs[row, name]))
    }' "$results/ours.figures" ${ref_tree:+"$results/ref.figures"}
