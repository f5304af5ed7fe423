#!/usr/bin/env bash
# usage: check_includes_test.sh CHECKER
# Runs the include check on small trees of one file each: every spelling of a wrong include is refused, naming the
# file and line, and the includes that the rules allow pass.
set -uo pipefail
checker=$1
cases=0 failures=0

# expect refused|allowed FILE LINES [BESIDE]: a tree holding FILE with LINES in it, and an empty BESIDE if given. A
# refusal names the line of the last include among them.
expect() {
    local verdict=$1 file=$2 line=$3 beside=${4:-} root output where
    where=$((2 + $(printf '%s\n' "$line" | awk '/include/ { at = NR } END { print at }')))
    ((++cases))
    root=$(mktemp -d)
    mkdir -p "$root/src" "$(dirname "$root/$file")"
    printf '#pragma once\n\n%s\n' "$line" >"$root/$file"
    [[ -z $beside ]] || touch "$root/$beside"
    if output=$("$checker" "$root" 2>&1); then
        [[ $verdict == allowed ]] || { echo "FAIL: $file: '$line' was let through"; ((++failures)); }
    elif [[ $verdict == allowed ]]; then
        echo "FAIL: $file: '$line' was refused: $output"
        ((++failures))
    elif [[ $output != *"$file:$where:"* ]]; then
        echo "FAIL: $file: '$line' was refused without naming where: $output"
        ((++failures))
    fi
    rm -rf "$root"
}

# Each form that once slipped through.
expect refused src/core/data/record.h '#include <race/rules/race_rules.h>'
expect refused src/core/data/record.h '    #include "race/rules/race_rules.h"'
expect refused src/core/data/record.h '#  include "race/rules/race_rules.h"'
expect refused src/menus/home/ui_home.cpp '#include "menus/../race/hud/ui_ingame.h"'
expect refused src/menus/home/ui_home.cpp '#include "../race/hud/ui_ingame.h"'
expect refused tests/core/data/record_test.cpp '#include "race/rules/race_rules.h"'
expect refused tests/menus/screens_test.cpp '#include "race/game_race_controller.h"'
expect refused tests/garage/showroom_test.cpp '#include <meta/shop/ui_shop.h>'
expect refused tools/playtest/driver.cpp '#include <SDL.h>'
expect refused benchmarks/ui_benchmark.cpp '#include "GLES3/gl3.h"'
expect refused tests/core/data/record_test.cpp '#include "../../../tools/fuzz/readers.h"'
expect refused src/garage/showroom/garage_controler.h '#include "garage/showroom/customize_type.h"'
# The forms that only the compiler reads: a macro, a comment in the directive, a condition that the build meets, a
# macro that another header defines, and the headers that are not .h.
expect refused src/core/data/record.h $'#define RACE "race/rules/race_rules.h"\n#include RACE'
expect refused src/core/data/record.h '#include /* c */ "race/rules/race_rules.h"'
expect refused src/core/data/record.h $'#ifdef __OPTIMIZE__\n#include "race/rules/race_rules.h"\n#endif'
expect refused src/core/data/record.h '#include SOME_LIBRARY_HEADER'
expect refused src/core/data/record.hpp '#include "race/rules/race_rules.h"'
expect refused src/core/data/record_fields.inc '#include "race/rules/race_rules.h"'
expect refused tests/core/data/record_test.cpp $'#define CLIMB(x) #x\n#include CLIMB(../../../src/race/rules/race_rules.h)'
# The forms that were always refused.
expect refused src/world/road/road.h '#include "race/game_controller.h"'
expect refused src/menus/home/ui_home.cpp '#include "meta/shop/ui_shop.h"'
expect refused src/menus/home/ui_home.cpp '#include "home/ui_home_view.h"'
expect refused src/core/audio/sounds.cpp '#include <AL/al.h>'
# The flow stands below the other features, their hubs included.
expect refused src/flow/steps/garage_entry.cpp '#include "garage/showroom/garage_controler.h"'
expect refused src/flow/steps/start_up.cpp '#include "tutorials/tutorial_manager.h"'
expect refused src/flow/steps/start_up.cpp '#include "tools/debug/debug_manager.h"'
expect refused tests/flow/start_up_test.cpp '#include "garage/showroom/garage_controler.h"'
# Each feature sees only those below it.
expect refused src/garage/customize/ui_customize.h '#include "tutorials/tutorial_manager.h"'
expect refused src/race/hud/ui_ingame.cpp '#include "tools/debug/version_info.h"'
expect refused src/meta/wheel/pop_spin.cpp '#include "race/game_controller.h"'

expect allowed src/menus/home/ui_home.cpp '#include "race/game_controller.h"'
expect allowed src/garage/showroom/garage_controler.h '#include "flow/ui_manager.h"'
expect allowed src/flow/steps/start_up.cpp '#include "services/ads/ads_controller.h"'
expect allowed src/tutorials/menu_tutorials.cpp '#include "garage/customize/upgrade_lesson_screen.h"'
expect allowed src/engine/platform/window.cpp '#include <SDL.h>'
expect allowed tests/menus/screens_test.cpp '#include "playtest/screen_driver.h"'
expect allowed tests/menus/screens_test.cpp '#include "menus/fail/ui_lose.h"'
expect allowed tests/world/traffic_test.cpp '#include "track_test.h"' tests/world/track_test.h
expect allowed tools/playtest/driver.cpp '#include "menus/fail/ui_lose.h"'
expect allowed tools/fuzz/fuzz_readers.cpp '#include "exercise_readers.h"' tools/fuzz/exercise_readers.h
expect refused tools/fuzz/fuzz_readers.cpp '#include "exercise_readers.h"'
# What the compiler never reads, and what is no C++ at all: a playtest script beside the others.
expect allowed src/core/data/record.h $'#if 0\n#include "race/rules/race_rules.h"\n#endif'
expect allowed src/core/data/record.h '// #include "race/rules/race_rules.h"'
expect allowed src/engine/ui/font.cpp '#include FT_FREETYPE_H'
expect allowed tests/scenarios/race/crash.inc '#! include race/other.inc' tests/scenarios/race/crash.play

echo "$((cases - failures)) passed, $failures failed"
((failures == 0))
