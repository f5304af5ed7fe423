#!/usr/bin/env bash
# Checks that outside core/, the player's gold and gems change only in the operations named here, so that each kind of
# payment has one owner. Everything else pays through core's Pay(Prize) or asks one of these.
set -uo pipefail
cd "$(dirname "$0")/../src"

# file:function
allowed=(
    flow/steps/race_purse.cpp:RacePurse::TakeStake     # a Dual's bet, put down as the race starts
    flow/steps/race_purse.cpp:RacePurse::RefundStake   # and given back if its scene does not load
    flow/steps/race_purse.cpp:RacePurse::Pay           # a race's result, line by line
    flow/steps/race_purse.cpp:RacePurse::OnX3Gold      # the result's rewarded ad
    flow/steps/race_purse.cpp:RacePurse::PayGemRevive  # going on after a crash or a time-up
    garage/store_screen.cpp:StoreScreen::Pay           # whatever the garage sells
)

# A call that books gold or gems, or a write to the record's fields (a designated initialiser is neither).
changes='(OnGoldChange|OnDiamondChange)\(|[[:alnum:]_)]((\.)|->)(goldCollected|diamondCollected)[[:space:]]*([-+*/]?=[^=]|\+\+|--)|AddSaturating\([^,]*(goldCollected|diamondCollected)'

# Names each change by its file and the function whose definition encloses it: the last line that starts a
# definition at the left margin.
found=$(
    find . -path ./core -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort |
        xargs awk -v changes="$changes" '
            FNR == 1 { function_name = "" }
            /^[[:alpha:]]/ && !/^(namespace|struct|class|enum|template|using|static_assert)[[:space:]]/ && /\(/ {
                head = $0
                sub(/\(.*/, "", head)
                n = split(head, words, /[[:space:]*&]+/)
                function_name = words[n]
            }
            $0 ~ changes { sub(/^\.\//, "", FILENAME); print FILENAME ":" function_name ":" FNR }'
)

faults=$(
    while IFS= read -r change; do
        [[ -n $change ]] || continue
        place=${change%:*}
        printf '%s\n' "${allowed[@]}" | grep -qxF "$place" || echo "$change"
    done <<<"$found"
)
[[ -z $faults ]] || {
    printf 'Gold or gems change here, outside the operations that own them (tools/check_money.sh names them):\n%s\n' \
        "$faults" >&2
    exit 1
}
