#pragma once

#include "core/data/data_manager.h"
#include "flow/route_controller.h"
#include "services/ads/ads_controller.h"

// The managers that every menu leans on (TheData, ThePlayer, TheRoute, TheAds). They exist from before the first menu
// is shown.
namespace nm {

// How far the player is toward the next level, from 0 to 1.
inline float LevelProgress() {
    return ThePlayer().currentExp / TheData().targetExp();
}

}  // namespace nm
