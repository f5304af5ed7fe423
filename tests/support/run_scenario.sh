#!/usr/bin/env bash
# usage: run_scenario.sh PLAYTEST SCRIPT
# Plays a scenario in a fresh data folder. Three kinds of comment line steer this script:
#   #! launch OPTIONS     quits the game if it runs, and starts it again with those playtest options
#   #! file NAME TEXT     writes a file into the data folder before the launch that it stands in
#   #! include PATH       plays the lines of tests/scenarios/PATH here
set -euo pipefail
playtest=$1
script=$2
scenarios=$(dirname "$0")/../scenarios
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

options=()
lines=()
has_commands=false

launch() {
    if $has_commands; then
        printf '%s\n' "${lines[@]}" | "$playtest" --data-dir "$data" "${options[@]}" -
    fi
    # Blank lines keep a failure's line number that of the file.
    for i in "${!lines[@]}"; do lines[i]=''; done
    has_commands=false
}

read_script() {
    local line name text
    while IFS= read -r line || [[ -n $line ]]; do
        case $line in
            '#! launch'*) launch; read -ra options <<<"${line#'#! launch'}" ;;
            '#! file '*) read -r name text <<<"${line#'#! file '}"; printf '%s\n' "$text" >"$data/$name" ;;
            '#! include '*) read_script "$scenarios/${line#'#! include '}" ;;
            '#'* | '') ;;
            *) has_commands=true ;;
        esac
        lines+=("$line")
    done <"$1"
}

read_script "$script"
launch
