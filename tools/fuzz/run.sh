#!/usr/bin/env bash
# usage: run.sh [SECONDS]
# Fuzzes the save and level-table readers under ASan and UBSan. What it finds stays in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=build/fuzz
mkdir -p $out/corpus $out/objects

sources=(
    tools/fuzz/fuzz_readers.cpp
    src/core/data/{catalogues,content,levels,rules}/*.cpp
    src/core/data/save/{nrbf_,save}*.cpp
    src/core/data/player_model.cpp
    src/engine/base/{assets,color,curve,date_time,files,format,json,math,random,time}.cpp
)
flags=(-std=c++20 -O1 -g -Isrc -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)

objects=$PWD/$out/objects
rm -f "$objects"/*.o
printf '%s\n' "${sources[@]}" |
    xargs -P "$(nproc)" -I{} sh -c 'clang++ "$@" -c {} -o "$0/$(basename {} .cpp).o"' "$objects" "${flags[@]}"
clang++ "${flags[@]}" "$objects"/*.o -lfmt -o $out/fuzz_readers

$out/fuzz_readers -max_total_time="${1:-600}" -max_len=16384 -timeout=5 -malloc_limit_mb=64 -artifact_prefix=$out/ \
    $out/corpus tests/core/data/{samples,fuzz_inputs} assets/data/levels
