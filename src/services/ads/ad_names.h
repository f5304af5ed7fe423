/*
 * Defines the vocabulary of ad requests, and gives each enum a table of its names as text. The
 * tables carry no values, so position alone ties a string to its enumerator: both lists must have
 * the same order and length. The ad units take their names from these tables through NameOf, and
 * use them in logs and analytics.
 */
#pragma once

#include "core/data/enum_names.h"

namespace nm {

// What a rewarded ad is watched for. It goes into ShowReward, and comes back through OnRewardComplete.
enum class ADTYPE {
    // As the first entry this is 0, so a value-initialised ADTYPE means no purpose.
    None,
    X3Gold,
    BuyNitroIngame,
    BuyNitroGarage,
    GiftReward,
    MoreTime,
    MoreSpeed,
    MoreNitro,
    ReviveCrash,
    ClaimCarGara,
    Spin,
    ReviveTimeUp,
    RentCarGarage,
    RentCarSuggestion,
    ShopAdsReward,
    SkipEventTimerGara,
    SkipEventTimerOnLose,
    ClaimGiftBox,
    DailyReward,
    X2RewardLevelUp,
    // The five gifts have consecutive values, 20 to 24. An entry inserted above or among them
    // shifts the values of all that follow.
    FreeGift1,
    FreeGift2,
    FreeGift3,
    FreeGift4,
    FreeGift5,
    FreeGoldHome,
};

// The units that requests name. Those that the game has are listed in assets/data/services.json.
enum class InterName { None, Inter_Open, Inter_Default };
enum class RewardName { None, Reward_Default };
enum class MrecName {
    None,
    Mrec_Open,
    Mrec_Start_Level,
    Mrec_End_Level,
    Mrec_Default,
    Mrec_Daily,
    Mrec_Spin,
    Mrec_Exit
};
enum class NativeName {
    None,
    Native_Language,
    Native_Age,
    // AdmobNative treats this unit apart from the others: its ad goes to the panel its host shows
    // at that moment, and it gets a click area of its own.
    Native_Banner,
    Native_Daily,
    Native_Level,
    Native_Inter,
    Native_Default,
    Native_Start_Level,
    Native_End_Level,
    Native_Exit,
};

// The network that serves the ads. Only ADMOB reaches the units.
enum class AD_MEDIATION { NONE, MAX, IRON, ADMOB };

// Where a medium rectangle sits. None means the unit's own position.
enum class RectanglePosition { None, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };

// There are 26 strings for 26 enumerators; "Spin", for instance, stands at index 10, as Spin does
// in the enum. A new purpose has to be added at the same place in both.
template <>
inline constexpr auto EnumNames<ADTYPE> = Names("None", "X3Gold", "BuyNitroIngame", "BuyNitroGarage", "GiftReward",
                                                "MoreTime", "MoreSpeed", "MoreNitro", "ReviveCrash", "ClaimCarGara",
                                                "Spin", "ReviveTimeUp", "RentCarGarage", "RentCarSuggestion",
                                                "ShopAdsReward", "SkipEventTimerGara", "SkipEventTimerOnLose",
                                                "ClaimGiftBox", "DailyReward", "X2RewardLevelUp", "FreeGift1",
                                                "FreeGift2", "FreeGift3", "FreeGift4", "FreeGift5", "FreeGoldHome");
// These strings also serve as the placement that AdmobInter reports when a show names none.
template <>
inline constexpr auto EnumNames<InterName> = Names("None", "Inter_Open", "Inter_Default");
template <>
inline constexpr auto EnumNames<RewardName> = Names("None", "Reward_Default");
template <>
inline constexpr auto EnumNames<MrecName> = Names("None", "Mrec_Open", "Mrec_Start_Level", "Mrec_End_Level",
                                                  "Mrec_Default", "Mrec_Daily", "Mrec_Spin", "Mrec_Exit");
// Two strings swapped here would still compile, but would log one unit's calls under the other's
// name.
template <>
inline constexpr auto EnumNames<NativeName> = Names("None", "Native_Language", "Native_Age", "Native_Banner",
                                                    "Native_Daily", "Native_Level", "Native_Inter", "Native_Default",
                                                    "Native_Start_Level", "Native_End_Level", "Native_Exit");
template <>
inline constexpr auto EnumNames<AD_MEDIATION> = Names("NONE", "MAX", "IRON", "ADMOB");
// None comes first here as well, so the nine real positions are 1 to 9.
template <>
inline constexpr auto EnumNames<RectanglePosition> = Names("None", "Center", "Left", "Right", "Top", "Bottom",
                                                           "TopLeft", "TopRight", "BottomLeft", "BottomRight");

}  // namespace nm
