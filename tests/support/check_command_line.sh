#!/usr/bin/env bash
# usage: check_command_line.sh BUILD_FOLDER
# What cannot work must fail, and say why.
set -u
cd "$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
status=0

# refuses MESSAGE INPUT COMMAND...
refuses() {
    local said
    if said=$("${@:3}" <<<"$2" 2>&1) || [[ $said != *"$1"* ]]; then
        echo "${*:3}: expected a failure with '$1', but got: $said"
        status=1
    fi
}

# As refuses, with nothing else said.
refuses_in_one_line() {
    refuses "$@"
    local lines
    lines=$("${@:3}" <<<"$2" 2>&1 | wc -l)
    ((lines == 1)) || { echo "${*:3}: said $lines lines, not one"; status=1; }
}

refuses_in_one_line 'no display' '' env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR ./nearmiss --data-dir "$data"
refuses 'no display' '' env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ./nearmiss --data-dir "$data"
refuses_in_one_line 'needs OpenGL ES 3' '' env SDL_VIDEODRIVER=dummy ./nearmiss --data-dir "$data"
refuses 'expected WIDTHxHEIGHT' '' ./nearmiss --size big
refuses 'Another copy' '' flock "$data" ./playtest --data-dir "$data" -
mkdir "$data/com.nearmiss.game.gd"
refuses 'com.nearmiss.game.gd cannot be read: not a plain file' 'wait 5' ./playtest --data-dir "$data" -
[[ -d $data/com.nearmiss.game.gd && -z $(find "$data" -name '*.gd?*') ]] || { echo "the save was moved"; status=1; }
rmdir "$data/com.nearmiss.game.gd"
refuses '--now: expected' '' ./playtest --now tomorrow -
refuses ':2: fly: there is no command fly' $'wait 0.1\nfly' ./playtest -
refuses 'usage: wait S' 'wait' ./playtest -
refuses 'expected a number, not soon' 'wait soon' ./playtest -
refuses 'digest is' 'expect digest == 0' ./playtest -
exit $status
