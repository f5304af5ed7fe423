#!/usr/bin/env bash
# usage: check_disk_faults.sh PLAYTEST SHIM CASE
# Plays the game on a disk that fails, sticks or comes back, as a phone's may: the playtest runs with the shim
# preloaded, and this script changes the disk's rules between the commands that it sends.
set -euo pipefail
playtest=$(realpath "$1")
scenarios=$(dirname "$0")/../scenarios
# Everything in one folder, the game's own temporary ones too: a game that is killed leaves them behind.
work=$(mktemp -d)
data=$work/data
rules=$work/rules
log=$work/log
mkdir "$data" "$work/temporary"
: >"$rules"
trap '[[ -z ${GAME_PID:-} ]] || kill -9 "$GAME_PID" 2>/dev/null; rm -rf "$work"' EXIT

preload=$(realpath "$2")
# Under the address sanitizer, its runtime must come first.
asan=$(ldd "$playtest" | awk '/libasan/ {print $3}')
[[ -z $asan ]] || preload="$asan:$preload"

fail() {
    echo "$*"
    tail -n 30 "$log"
    exit 1
}

# Starts the game on the faulty disk, reading commands as they are sent.
start() {
    coproc GAME {
        exec env TMPDIR="$work/temporary" DISK_FAULTS="$rules" DISK_FAULTS_UNDER="$data" LD_PRELOAD="$preload" \
            "$playtest" --data-dir "$data" - 2>>"$log"
    }
}

send() {
    printf '%s\n' "$@" >&"${GAME[1]}"
}

# Prints a value, once every command sent before it has run.
ask() {
    send "print $1"
    local line
    while read -r -t 300 -u "${GAME[0]}" line; do
        if [[ $line == "$1="* ]]; then
            echo "${line#*=}"
            return
        fi
    done
    fail "no answer to print $1"
}

# The disk's rules from now on, one an argument; none for a sound disk.
disk() {
    if (($#)); then printf '%s\n' "$@" >"$rules"; else : >"$rules"; fi
}

# Ends the script, and waits for the game to quit.
quit() {
    exec {GAME[1]}>&-
    local pid=$GAME_PID since=$SECONDS
    while kill -0 "$pid" 2>/dev/null; do
        ((SECONDS - since < 30)) || fail "the quit hangs"
        sleep 0.1
    done
    GAME_PID=
}

# A later launch on the same data, on a sound disk.
play() {
    "$playtest" --data-dir "$data" - 2>>"$log" || fail "the later launch failed: $*"
}

start_at_home() {
    start
    send "errors allow"
    local lines
    mapfile -t lines < <(grep -v '^#' "$scenarios/returning_player.inc")
    send "${lines[@]}"
}

case $3 in
    # The disk fills as the player takes the free spin, and frees again: the spin and its prize reach the file by
    # themselves, before the phone ends the game in the background without a word.
    comes_back)
        start_at_home
        [[ $(ask freeSpin) == 1 ]] || fail "no free spin to take"
        disk 'rename *.gd fail ENOSPC'
        send "tap UIHome.btnSpin" "await PopSpin" "tap PopSpin.btnSpin" "wait 1"
        send "expect-text Disk full. Clean your device storage or game data will be lost" "wait 30"
        [[ $(ask freeSpin) == 0 ]] || fail "the spin was not taken"
        gold=$(ask goldCollected)
        disk
        send "wait 30" "background" "wait 30"
        ask freeSpin >/dev/null
        kill -9 "$GAME_PID"
        wait "$GAME_PID" 2>/dev/null || true
        GAME_PID=
        printf '%s\n' "expect freeSpin == 0" "expect goldCollected == $gold" | play "the spin is on the disk"
        ;;

    # A save is stuck in its sync when the game quits: it leaves all the same, names what it did not write, and the
    # next launch finds the folder free and the old record whole.
    stuck_quit)
        start_at_home
        gold=$(ask goldCollected)
        disk 'fsync *.gd block'
        send "set goldCollected 777" "save"
        ask goldCollected >/dev/null
        quit
        grep -q 'The game quit before .*\.gd was written' "$log" || fail "the log does not name the save"
        printf '%s\n' "expect goldCollected == $gold" | play "the old record is whole"
        ;;

    # Every analytics line sticks on the disk: the game plays on, and quits.
    stuck_analytics)
        disk 'write analytics.jsonl block'
        start_at_home
        send "race Endless" "drive 20" "settle"
        [[ $(ask screens) == *UIHome* ]] || fail "the race did not come home"
        quit
        ;;

    *) fail "there is no case $3" ;;
esac
