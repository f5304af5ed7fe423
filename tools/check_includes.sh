#!/usr/bin/env bash
# Checks that includes point down, that features meet only at their hubs, and that only the engine sees the platform's
# libraries.
set -uo pipefail
cd "$(dirname "$0")/../src"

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
for feature in ${features//|/ }; do may_include[$feature]="$features|world|services|sdk|$base"; done

# The headers through which one feature may reach another.
hubs=(
    flow/route_controller.h             # RouteController: the player's way through the game
    flow/ui_manager.h                   # UIManager: opens, prepares and hides every screen
    race/game_controller.h              # GameController: the race that is running
    garage/showroom/garage_controler.h  # GarageControler: the garage, its cars and its camera
    tutorials/tutorial_manager.h        # TutorialManager, which the flow and the wheel start, and what it needs of screens
    tools/debug/debug_manager.h         # DebugManager: the start-up turns the debug panel off
    tools/debug/version_info.h          # the settings screen's version label is the debug panel's hidden door
)
# The files whose job is to see every screen.
openers=(
    flow/ui_shortcuts.cpp  # UIManager's shortcuts prepare and show each screen
)

faults=$(
    for room in */; do
        grep -rn '^#include "' "$room" | grep -vE "#include \"(${may_include[${room%/}]:-none})/"
    done
    grep -rnE '^#include <(SDL|GLES|EGL|AL/|bt|Bullet|LinearMath|ft2build|fontconfig|curl)' . | grep -v '^\./engine/'
)
[[ -z $faults ]] || { printf 'These includes point the wrong way:\n%s\n' "$faults" >&2; exit 1; }

hub_pattern=$(printf '|%s' "${hubs[@]}")
opener_pattern=$(printf '|%s' "${openers[@]}")
crossings=$(
    for feature in ${features//|/ }; do
        grep -rnE "^#include \"($features)/" "$feature" | grep -v "#include \"$feature/" |
            grep -vE "#include \"(${hub_pattern:1})\"" | grep -vE "^(${opener_pattern:1}):"
    done
)
[[ -z $crossings ]] || {
    printf 'These includes reach into another feature; meet it at its hub instead:\n%s\n' "$crossings" >&2
    exit 1
}
