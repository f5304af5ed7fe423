#pragma once

#include "core/data/game_enums.h"

namespace nm {

// The day's free gifts open one after another. Gifts count from 1; those below `nextGift` are claimed.
constexpr ClampType StatusOfFreeGift(int gift, int nextGift) {
    if (gift == nextGift) return ClampType::CANCLAMP;
    return gift < nextGift ? ClampType::CLAMPED : ClampType::LOCK;
}

}  // namespace nm
