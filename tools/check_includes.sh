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
    flow/steps/flow_step.h              # the base of the steps that RouteController hands out
    flow/steps/start_up.h               # StartUp: from the base scene to the garage
    flow/steps/garage_entry.h           # GarageEntry: the way into the garage, and the greeting of the day
    flow/steps/after_race_checks.h      # AfterRaceChecks: what the garage has to say after a race
    flow/steps/race_launch.h            # RaceLaunch: into the race that has been set up
    flow/steps/race_outcomes.h          # RaceOutcomes: how a race ended, and the screen that shows it
    flow/steps/race_purse.h             # RacePurse: a race's money and progress
    flow/steps/banners.h                # Banners: the banner of the garage and of a race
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

# Every include of a file, as FILE:LINE:PATH:FORM, FORM being the opening quote or bracket: read by the compiler's
# preprocessor, so that a macro, a comment or a condition in the directive counts as it does for the compiler. It is
# handed the file alone, in an empty folder, so that no header is found and each is named as the directive gives it.
# The line and the form are those of the directive that spells the name; a name that only a macro gives is taken to be
# bracketed, since a system header is all it may name outside the rooms. An include named by a macro that another
# header defines, which the preprocessor cannot read here, is given as FILE:LINE::!.
includes_of() {
    local file=$1 empty=$2 names errors
    errors=$(mktemp)
    names=$(cd "$empty" && g++ -std=c++20 -O2 -x c++ -nostdinc -I. -M -MG -MT - - <"$OLDPWD/$file" 2>"$errors")
    sed -nE "s/^<stdin>:([0-9]+):[0-9]+: error: #include .*/$(printf '%s' "$file" | sed 's/[\/&|]/\\&/g'):\1::!/p" \
        "$errors"
    rm -f "$errors"
    # What the compiler read, one name a line, after the text that each directive spells.
    { sed -E 's|/\*([^*]\|\*+[^*/])*\*+/| |g' "$file" |
        awk '/^[ \t]*#[ \t]*include[ \t]*[<"]/ {
                 line = $0; sub(/^[ \t]*#[ \t]*include[ \t]*/, "", line)
                 form = substr(line, 1, 1); close_at = index(substr(line, 2), form == "<" ? ">" : "\"")
                 if (close_at) print "spelt", FNR, form, substr(line, 2, close_at - 1)
             }
             /^[ \t]*#[ \t]*include[ \t]+[A-Za-z_]/ { if (!macro) macro = FNR }
             END { print "macro", macro ? macro : 1 }'
      printf '%s\n' "$names" | sed -E 's/^-: ?//; s/\\$//' | tr ' ' '\n' | grep -v '^$' | sed 's/^/read /'; } |
        awk -v file="$file" '
            $1 == "spelt" { if (!($4 in line)) { line[$4] = $2; form[$4] = $3 } ; next }
            $1 == "macro" { macro = $2; next }
            { name = $2; if (name in line) print file ":" line[name] ":" name ":" form[name]
                         else print file ":" macro ":" name ":<" }'
}
export -f includes_of

# The C++ files; an .inc beside playtest scripts is a script too.
folders=$(for folder in src tests tools benchmarks; do [[ -d $folder ]] && echo "$folder"; done)
empty=$(mktemp -d)
trap 'rm -rf "$empty"' EXIT
# shellcheck disable=SC2086  # the folders are one word each
find $folders -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inc' \) | sort |
    while read -r file; do
        [[ $file == *.inc ]] && compgen -G "$(dirname "$file")/*.play" >/dev/null && continue
        printf '%s\0' "$file"
    done |
    xargs -0 -r -P "$(nproc)" -I{} bash -c 'includes_of "$1" "$2"' _ {} "$empty" |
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
        # A header named by a macro of another header, as FreeType names its own: the engine'"'"'s alone.
        if (form == "!") { if (own != "engine") fault("down", "only the engine names a header by a library'"'"'s macro"); next }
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
