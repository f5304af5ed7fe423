#pragma once

#include "core/data/game_enums.h"

namespace nm {

// The day's free gifts open one after another. Gifts count from 1; those below `nextGift` are claimed.
constexpr ClaimType StatusOfFreeGift(int gift, int nextGift) {
    if (gift == nextGift) return ClaimType::CANCLAIM;
    return gift < nextGift ? ClaimType::CLAIMED : ClaimType::LOCK;
}

}  // namespace nm
