#!/usr/bin/env bash
# usage: scratch_folder.sh make FOLDER RUNTIME | sweep FOLDER
# The system's temporary folder of every test: each test makes a folder of its own in it, and takes it away when it
# ends. "make" empties it before the tests, of what a run that was stopped left. "sweep", after them, names and takes
# away whatever a test left, and fails if there was anything: a test that ctest stopped at its time limit, or one that
# forgets its files. "make" also makes RUNTIME, the tests' own runtime folder, private as such a folder must be.
set -euo pipefail
folder=$2
case $1 in
    make) rm -rf "$folder" && mkdir -p "$folder" && mkdir -p -m 700 "${3:?make needs a runtime folder}" ;;
    sweep)
        [[ -d $folder ]] || exit 0
        left=$(find "$folder" -mindepth 1 -maxdepth 1 -printf '%f\n' 2>/dev/null | sort)
        rm -rf "$folder"
        [[ -z $left ]] || { printf 'The tests left these behind in their temporary folder:\n%s\n' "$left"; exit 1; }
        ;;
    *) exit 2 ;;
esac
