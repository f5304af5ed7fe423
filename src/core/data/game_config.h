#pragma once

#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/time.h"

namespace nm {

// The game's tuning, read from assets/data/tuning.json. It is not saved.
struct GameConfig {
    // The event's window, in local time.
    DateTime startEventTimer;
    DateTime eventEndTimer = Time::localNow();

    // Player levels.
    int levelUnlockEndless = 2;
    int levelUnlockDual = 6;
    int levelUnlockPoliceChase = 14;
    int levelUnlockChallenge = 20;
    int levelUnlockTwoWayEndLess = 20;
    int levelUnlockTwoWayPoliceChase = 32;
    int levelUnlockTwoWayChallenge = 40;
    float levelToShowRate = 6;

    float aiManagerZBotSize = 10;  // metres in one unit of the level tables
    bool useScaleAiSpeedWithPlayer = true;
    float aiManagerScaleSpeedWithPlayer = 0.4f;  // traffic speed as a share of the player's
    float aiManagerTrapLengthActive = 12;        // units that a car drives between waking and being met

    float accelBaseValue = 60;  // a car's acceleration is taken as a share of this
    float timeUpBuy = 15;       // seconds
    float timeReviveAdd = 10;   // seconds
    int rentTime = 3;           // races
    float BonusGoldRate = 10000;
    float BonusDiamondRate = 10;

    // The difficulty of each stretch of an Endless run; after these, the hardest.
    std::vector<int> currentEndlessDiffList;
};

// How many losses a mission allows before it starts to ease off.
struct LevelCustomConfig {
    int crashCount = 0;
    int timeOutCount = 0;
};

// The application's identifiers in the stores; empty until it is published.
struct LocalConfig {
    static constexpr std::string_view APPID_IOS = "";
    static constexpr std::string_view APPID_ANDROID = "";
};

}  // namespace nm
