#!/usr/bin/env bash
# usage: run.sh [SECONDS]
# Fuzzes, under ASan and UBSan, for SECONDS each: the save and level-table readers, then the JSON readers of the data
# folder and the network. What they find stays in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/fuzz
seconds=${1:-600}
mkdir -p $out/corpus $out/json-corpus $out/objects

sources=(
    src/core/data/{catalogues,content,levels,rules}/*.cpp
    src/core/data/save/{nrbf_,save}*.cpp
    src/core/data/player_model.cpp
    src/engine/base/{assets,color,curve,date_time,files,format,json,log,math,random,time}.cpp
    src/engine/platform/temporary_folder.cpp
    src/sdk/{service_settings,local/game_account}.cpp
)
flags=(-std=c++20 -O1 -g -Isrc -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
# The readers' files also hold code that needs the running game; what the fuzzers never call is left out.
link_flags=(-ffunction-sections -Wl,--gc-sections)

objects=$PWD/$out/objects
rm -f "$objects"/*.o
printf '%s\n' "${sources[@]}" tools/fuzz/fuzz_{readers,json_readers}.cpp |
    xargs -P "$(nproc)" -I{} sh -c 'clang++ "$@" -c {} -o "$0/$(basename {} .cpp).o"' "$objects" "${flags[@]}" "${link_flags[0]}"
shared=$(ls "$objects"/*.o | grep -v '/fuzz_')
for target in readers json_readers; do
    clang++ "${flags[@]}" "${link_flags[@]}" $shared "$objects/fuzz_$target.o" -lfmt -o $out/fuzz_$target
done

# The readers' scratch files go into a folder of the fuzzers' own, emptied as they start and taken away as they end.
export TMPDIR=$PWD/$out/tmp
rm -rf "$TMPDIR" && mkdir "$TMPDIR"
trap 'rm -rf "$TMPDIR"' EXIT

# fuzz NAME WHAT OPTIONS...: runs build/fuzz/fuzz_NAME, which reads WHAT.
fuzz() {
    "$out/fuzz_$1" -max_total_time="$seconds" -max_len=65536 -timeout=5 -malloc_limit_mb=64 "${@:3}" ||
        { echo "The fuzzer found a fault in $2: the input that shows it is in $out/" >&2; exit 1; }
}
# The longest input is above the largest save the game writes, a late game with every car and part owned.
fuzz readers 'the save and level-table readers' -artifact_prefix=$out/ \
    $out/corpus tests/core/data/{samples,fuzz_inputs} assets/data/levels
fuzz json_readers 'the JSON readers' -artifact_prefix=$out/json- \
    $out/json-corpus tests/core/data/samples assets/data tests/engine/json_fuzz_inputs
echo "Fuzzed the save and level-table readers, then the JSON readers, for $seconds s each: no fault found" \
    "(the inputs kept are in $out/)"
