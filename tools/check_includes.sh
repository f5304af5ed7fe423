#!/usr/bin/env bash
# usage: check_includes.sh [ROOT]
# Checks that includes point down, that features meet only at their hubs, and that only the engine sees the platform's
# libraries: in src/, and in the tests, tools and benchmarks, whichever way an include is spelt. ROOT, the project's
# by default, holds src/ and any of tests/, tools/ and benchmarks/.
set -uo pipefail
cd "${1:-$(dirname "$0")/..}" || exit 2

base='core|art|engine'
features='flow|race|garage|menus|meta|tutorials|tools'
declare -A may_include=(
    [engine]='engine'
    [core]='core|art|engine'  # the widget kit shows art's pictures of cars and parts
    [art]='art|engine'
    [sdk]="sdk|$base"
    [world]="world|sdk|$base"
    [services]="services|sdk|$base"
    [app]="app|$features|world|services|sdk|$base"
)
# The features stand in the order that CMakeLists.txt links them, each seeing only those below it. The flow stands at
# the bottom, and is handed what it needs of the others.
declare -A features_below=(
    [flow]=''
    [garage]='flow'
    [tutorials]='garage|flow'
    [tools]='garage|flow'
    [race]='garage|flow'
    [meta]='tutorials|garage|flow'
    [menus]='tools|race|garage|flow'
)
for feature in ${features//|/ }; do
    may_include[$feature]="$feature${features_below[$feature]:+|${features_below[$feature]}}|world|services|sdk|$base"
done
# What builds and drives the whole game for a test: the test support, the playtest driver, the fuzzers' readers and
# the scene builders. The tests of a room may include these too; the tools and benchmarks stand above everything.
harness='support|playtest|shots|fuzz|app'
everything="$harness|${may_include[app]}"

# The headers through which one feature may reach another. A hub includes no header of a feature but another hub, so
# that it passes nothing else on.
hubs=(
    flow/route_controller.h             # RouteController: the player's way through the game
    flow/ui_manager.h                   # UIManager: opens, prepares and hides every screen
    race/game_controller.h              # GameController: the race that is running
    garage/showroom/garage_controler.h  # GarageControler: the garage, its cars and its camera
    garage/customize/upgrade_lesson_screen.h  # what the customize screen lends the upgrade lesson
    tutorials/tutorial_manager.h        # TutorialManager, which the wheel starts
    tools/debug/version_info.h          # the settings screen's version label is the debug panel's hidden door
)
platform='SDL|GLES|EGL|AL/|bt|Bullet|LinearMath|ft2build|fontconfig|curl'

# What each place may include: a room of src/, its tests, and "top" for the tests' support, the tools and the
# benchmarks.
rules=$(
    for room in "${!may_include[@]}"; do
        printf '%s=%s\ntests/%s=%s|%s\n' "$room" "${may_include[$room]}" "$room" "${may_include[$room]}" "$harness"
    done
    printf 'top=%s\n' "$everything"
)

# Every include, in any spelling, as FILE:LINE:PATH:FORM, FORM being the opening quote or bracket.
folders=$(for folder in src tests tools benchmarks; do [[ -d $folder ]] && echo "$folder"; done)
# shellcheck disable=SC2086  # the folders are one word each
grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include\s*[<"]' $folders |
    sed -E 's/^([^:]+:[0-9]+):\s*#\s*include\s*([<"])([^>"]*)[>"].*/\1:\3:\2/' |
    awk -F: -v rules="$rules" -v rooms="$everything" -v features="$features" -v hubs="${hubs[*]}" \
        -v platform="$platform" '
    BEGIN {
        split(rules, lines, "\n")
        for (i in lines) { split(lines[i], rule, "="); allowed[rule[1]] = "^(" rule[2] ")$" }
        rooms = "^(" rooms ")$"; features = "^(" features ")$"; platform = "^(" platform ")"
        n = split(hubs, list, " ")
        for (i = 1; i <= n; ++i) hub[list[i]] = 1
    }
    function fault(kind, why) { faults[kind] = faults[kind] sprintf("%s:%s: %s  (%s)\n", $1, $2, $3, why) }
    {
        file = $1; path = $3; form = $4
        split(file, part, "/")
        own = part[2]
        owner = part[1] == "src" ? own : part[1] == "tests" ? "tests/" own : "top"
        if (!(owner in allowed)) { owner = "top"; own = "" }
        split(path, target, "/")
        room = target[1]
        if (path ~ platform) {
            if (own != "engine") fault("down", "only the engine sees the platform'"'"'s libraries")
            next
        }
        if (path ~ /(^|\/)\.\.?(\/|$)/) { fault("down", "a path that climbs folders hides where it leads"); next }
        if (room !~ rooms) {
            if (form == "<") next  # a system header
            if (part[1] == "src") fault("down", "an include in src/ names its room")
            else if (system("test -f \"" substr(file, 1, length(file) - length(part[length(part)])) path "\"") != 0)
                fault("down", "no such header beside this file")
            next
        }
        if (room !~ allowed[owner]) { fault("down", owner " may not include " room); next }
        mine = part[1] == "src" ? substr(file, 5) : ""
        if (own ~ features && room ~ features && !(path in hub) && (room != own || mine in hub))
            fault("hub", mine in hub ? "a hub passes on only other hubs" : "meet " room " at its hub")
    }
    END {
        if ("down" in faults) printf "These includes point the wrong way:\n%s", faults["down"] > "/dev/stderr"
        if ("hub" in faults)
            printf "These includes reach into another feature; meet it at its hub instead:\n%s", faults["hub"] > "/dev/stderr"
        exit length(faults) > 0
    }'
