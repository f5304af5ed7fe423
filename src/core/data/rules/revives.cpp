/*
 * Decides from plain numbers how a revive is paid for and what the next costs; it changes no
 * player state.
 */
#include "core/data/rules/revives.h"

#include "core/data/saturating.h"

namespace nm {

GemRevive JudgeGemRevive(bool isCrash, int freeRevives, int price, int gems) {
    if (isCrash && freeRevives > 0) return GemRevive::Free;
    return gems < price ? GemRevive::ShortOfGems : GemRevive::Paid;
}

bool ShowsRevivePrice(bool isCrash, int freeRevives) {
    return !isCrash || freeRevives < 1;
}

int NextRevivePrice(int price) {
    // Adding the price to itself doubles it, and at the limit of int it stays there instead of
    // wrapping to a negative price.
    AddSaturating(price, price);
    return price;
}

bool IsInterLose(int totalLose, int interLose) {
    return totalLose >= interLose;
}

}  // namespace nm
