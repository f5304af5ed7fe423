#pragma once

#include "core/data/catalogues/ai_datas.h"
#include "core/data/catalogues/car_data.h"
#include "core/data/catalogues/daily_quest_data.h"
#include "core/data/catalogues/item_upgrade_data.h"
#include "core/data/catalogues/part_data.h"
#include "core/data/catalogues/progression_data.h"
#include "core/data/catalogues/reward_data.h"

namespace nm {

struct PlayerModel;

// All the authored lists. Those of the data manager also carry the player's state: what is owned, reached or claimed.
struct Catalogues {
    CarData carData;
    AIDatas aiData;
    ColorData colorData;
    RimData rimData;
    TireData tireData;
    SpoilerData spoilerData;
    PlateData plateData;
    DailyRewardData dailyRewardData;
    ShopDataBase shopData;
    PlayerExpData playerExpData;
    EventDataBase eventData;
    AchievementData achievementData;
    LevelMissionDatas levelMissionData;
    AvatarDatas avatarData;
    ItemUpgradeData itemUpgradeData;
    DailyQuestData dailyQuestData;
    GachaData gachaData;

    int missionCount() const { return static_cast<int>(levelMissionData.listLevelMission.size()); }

    // Rebuilds the lists in which the record saves the catalogues' states.
    void CopyStatesTo(PlayerModel& player) const;

    // As it leaves the dealer: its own paint, the first rims, tyres and plate, no spoiler, and no other part owned.
    void FitStockParts(CarModel& car) const;

    // Sets the car's statistic bonuses from the rims, tyres and spoiler that it wears.
    void ApplyPartBonuses(CarModel& car) const;
};

}  // namespace nm
