#pragma once

#include "core/data/data_manager.h"
#include "flow/route_controller.h"
#include "services/ads/ads_controller.h"

// The managers that every menu leans on. They exist from before the first menu is shown.
namespace nm {

inline DataManager& TheData() {
    return *DataManager::Instance();
}

inline PlayerModel& ThePlayer() {
    return TheData().player;
}

inline RouteController& TheRoute() {
    return *RouteController::Instance();
}

inline AdsController& TheAds() {
    return *AdsController::Instance();
}

// How far the player is toward the next level, from 0 to 1.
inline float LevelProgress() {
    return ThePlayer().currentExp / TheData().targetExp();
}

}  // namespace nm
