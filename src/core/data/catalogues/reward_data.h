#pragma once

#include <string>
#include <vector>

#include "core/data/save/saved_records.h"
#include "engine/base/color.h"

// Where prizes come from: the login calendar, the wheel, the event ladder and the shop. Pictures are icon names; a
// prize that is a car or a part is pictured by its model. Each ForceData numbers and names a list from 1 and fills in
// what follows from the kinds of its entries.
namespace nm {

struct DailyRewardItem {
    std::string name;
    int index = 0;  // the day
    DailyRewardType Type = DailyRewardType::GOLD;
    int amount = 0;  // for NEWCAR, the car's ID
    std::string rewardSprite;
};

struct DailyRewardData {
    std::vector<DailyRewardItem> listDailyRewards;

    void ForceData();
};

// One sector of the wheel.
struct RewardModel {
    std::string name = "Gold";
    int ID = 0;
    GachaType type = GachaType::GOLD;
    int value = 100;  // the amount; in a part's sector the wheel puts the ID on offer here, or 0
    std::string icon;
    Color color = Colors::White;  // of the amount's text
    bool isFree = true;
    float probability = 0;  // a weight
};

// A prize for the number of spins.
struct TotalRewardModel {
    std::string name;
    int ID = 0;
    GachaType type = GachaType::GOLD;
    bool isClaimed = false;
    int value = 0;
    int condition = 0;  // spins needed

    void ResetValue() { isClaimed = false; }
};

struct GachaData {
    int rewardGemUnlockAll = 0;                // paid by a part's sector when the car owns every such part
    std::vector<std::string> listSpriteGacha;  // by GachaType
    std::vector<RewardModel> listGacha;
    std::vector<TotalRewardModel> listTotalGacha;  // by rising condition

    void ResetTotalReward();
    void UpdateFromSaveData(const std::vector<TotalRewardModelSave>& saveData);
    std::vector<TotalRewardModelSave> SaveDataList() const;
    void ForceData();
};

// One step of the event ladder.
struct EventItem {
    std::string name;
    int index = 1;
    EventRewardType eventType = EventRewardType::GOLD;
    int value = 0;  // the amount; for CAR, the car's ID
    std::string rewardIcon;
    std::string rewardThumb;
};

struct EventDataBase {
    std::string eventName;
    std::string goldIcon;
    std::string diamondIcon;
    std::string spinThumb;
    int totalGold = 0;
    int totalDiamond = 0;
    int totalSpin = 0;
    int totalCar = 0;
    std::vector<EventItem> listDatas;

    void ForceData();
};

// What one watched ad pays in the shop.
struct ShopCurrencyItem {
    std::string name;
    ShopCurrencyItemEvent eventType = ShopCurrencyItemEvent::ot58x_ad_reward_gold;
    float value = 1;
};

struct ShopDataBase {
    std::vector<ShopCurrencyItem> listItems;  // by ShopCurrencyItemEvent

    void ForceData();  // fills an empty list with one entry of each kind
};

}  // namespace nm
