#pragma once

// The enumerations that the whole game shares. Their numbers are stored in save files and level tables: never renumber.
// For their names as text, see enum_names.h.
namespace nm {

// Races.
enum class ModeOption { None, Mission, Endless, Special, Challenge, Event, Dual, PoliceChase = 8, ComingSoon = 10 };
enum class MapOption { None, Desert, Forest };
enum class ThemeOption { None, Day, Sunset, Night, Rain, Winter };
enum class LoseType { Timeup, Crash };
enum class ChallengeType { HighRisk, Destroy, Points };
enum class ItemType { GOLD, DIAMOND, NITRO, SHIELD, MAGNET, X2REWARD, GIFTBOX };
enum class BotType { Random, A, B, C, Turn };  // cars, vans, trucks, cars that change lane
enum class BotId { Default, Event };
enum class ControlVihecle { Left, Right, TiltSteering };

// Each value is a bit of the saved tutorial mask. 15 is unused.
enum class TutorialID {
    None = 0,
    UseNitro = 1,
    DestroyBot = 2,
    PlayerDead = 3,
    ClaimSpoiler = 4,
    Upgrade = 5,
    UnlockEndless = 6,
    UnlockChallenge = 7,
    UnlockDual = 8,
    UnlockPoliceChase = 9,
    RaceFirstOpen = 10,
    HoldGas = 11,
    HighRisk = 12,
    FreeNitro = 13,
    UseSpin = 14,
    SwitchCam = 16,
};
constexpr int TutorialCount = 17;

// Cars and their parts.
enum class PRICE_TYPE { NONE, GOLD, GEM, LEVEL, ADS, DAILY, EVENTS = 7 };
enum class CarClass { A, B, C, D, S, SS };  // from slow to fast: D, C, B, A, S, SS; class SS hovers
enum class SizeRim { S, M, L, XL };
enum class ExtraPowerType { None, Power, Steering, Handling, Braking };
enum class SpecialFeaturesType {
    None,
    IncreaseIncome,
    Magnet,
    NitroAuto,
    Shield,
    X2GoldPick,
    X2GoldHighrisk,
    X2TimeHighrisk,
    OneRevive,
    UnlimitRevive,
    NitroClick,
    EasyOverTake,
};

// Progression and rewards.
enum class UPGRADE_TYPE { NONE, NITRO, SHIELD, MAGNET, X2COIN, INCOME };
enum class DAILYQUEST_TYPE { NONE, DISTANCE, DISTANCE_ENDLESS, PLAYDUAL, HIGHRISK, NITRO, TEXT };
enum class DAILYQUESTREWARD_TYPE { NONE, GOLD, GEM, NITRO, SPIN };
enum class AchievementType { FinishMission, BuyCar, UnlockMode, FinishMode };
enum class ClaimType { CANCLAIM, CLAIMED, LOCK };  // reward ready, reward taken, not yet earned
enum class DailyRewardType { GOLD, DIAMOND, NITRO, NEWCAR };
enum class GachaType { GOLD, DIAMOND, NITRO, COLOR, RIM, TIRE, SPOILER, NONE = 15 };
enum class TypeFreeGift { GOLD, GEM, NITRO };
enum class EventStatus { Coming, Happening, Ended };
enum class EventRewardType { GOLD, DIAMOND, SPIN, CAR };
enum class ShopType { GOLD, DIAMOND, OFFER, NITRO, NONE };
enum class ShopCurrencyItemEvent { ot58x_ad_reward_gold, ot58x_ad_reward_diamond, ot58x_ad_reward_nitro };

}  // namespace nm
