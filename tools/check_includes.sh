#!/usr/bin/env bash
# Checks that includes point down, and that only the engine sees the platform's libraries.
set -uo pipefail
cd "$(dirname "$0")/../src"

base='core|art|engine'
features="flow|race|garage|menus|meta|tools|world|services|sdk|$base"
declare -A may_include=(
    [engine]='engine'
    [core]='core|engine'
    [art]='art|engine'
    [sdk]="sdk|$base"
    [world]="world|sdk|$base"
    [services]="services|sdk|$base"
    [flow]=$features [race]=$features [garage]=$features [menus]=$features [meta]=$features [tools]=$features
    [app]="app|$features"
)

faults=$(
    for room in */; do
        grep -rn '^#include "' "$room" | grep -vE "#include \"(${may_include[${room%/}]:-none})/"
    done
    grep -rnE '^#include <(SDL|GLES|EGL|AL/|bt|Bullet|LinearMath|ft2build|fontconfig|curl)' . | grep -v '^\./engine/'
)
[[ -z $faults ]] || { printf 'These includes point the wrong way:\n%s\n' "$faults" >&2; exit 1; }
