/*
 * Turns enumeration values into text and back, through one table for each enumeration. A name's
 * place in its table is the value's number, so a new value needs its name at exactly that place,
 * with empty names filling any gap. NameOf reads the table by index and EnumNamed searches it. The
 * text is compared letter by letter, capitals included, and need not match the enumerator's own
 * spelling, so changing a name here changes which input is recognised.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/data/game_enums.h"

namespace nm {

// Takes the table's length from the number of arguments. Called with none it gives an empty table,
// so an enumeration without its own entry below still compiles: its values have no name and no
// text matches it.
template <class... Text>
constexpr std::array<std::string_view, sizeof...(Text)> Names(Text... names) {
    return {names...};
}

// The names of an enumeration's values, indexed by value; a gap in the numbering has an empty name.
template <class Enum>
inline constexpr auto EnumNames = Names();

// Numbers 7 and 9 are gaps, which keeps PoliceChase at 8 and CommingSoon at 10.
template <>
inline constexpr auto EnumNames<ModeOption> = Names("None", "Mission", "Endless", "Special", "Challenge", "Event",
                                                    "Dual", "", "PoliceChase", "", "CommingSoon");
template <>
inline constexpr auto EnumNames<MapOption> = Names("None", "Desert", "Forest");
template <>
inline constexpr auto EnumNames<ThemeOption> = Names("None", "Day", "Sunset", "Night", "Rain", "Winter");
template <>
inline constexpr auto EnumNames<LoseType> = Names("Timeup", "Crash");
template <>
inline constexpr auto EnumNames<ChallengeType> = Names("HighRisk", "Destroy", "Points");
// GOLD is 0 here but 1 in PRICE_TYPE, so a number must not be carried from one enumeration to
// another; only the name's own table gives its value.
template <>
inline constexpr auto EnumNames<ItemType> = Names("GOLD", "DIAMOND", "NITRO", "SHIELD", "MAGNET", "X2REWARD",
                                                  "GIFTBOX");
template <>
inline constexpr auto EnumNames<BotType> = Names("Random", "A", "B", "C", "Turn");
template <>
inline constexpr auto EnumNames<BotId> = Names("Default", "Event");
template <>
inline constexpr auto EnumNames<ControlVihecle> = Names("Left", "Right", "TiltSteering");
// The gap at 6 keeps EVENTS at 7.
template <>
inline constexpr auto EnumNames<PRICE_TYPE> = Names("NONE", "GOLD", "GEM", "LEVEL", "ADS", "DAILY", "", "EVENTS");
template <>
inline constexpr auto EnumNames<CarClass> = Names("A", "B", "C", "D", "S", "SS");
// "S" is 0 here and 4 in CarClass; the enumeration asked for decides which table is searched.
template <>
inline constexpr auto EnumNames<SizeRim> = Names("S", "M", "L", "XL");
template <>
inline constexpr auto EnumNames<ExtraPowerType> = Names("None", "Power", "Steering", "Handling", "Braking");
template <>
inline constexpr auto EnumNames<SpecialFeaturesType> = Names("None", "IncreaseIncome", "Magnet", "NitroAuto", "Shield",
                                                             "X2GoldPick", "X2GoldHighrisk", "X2TimeHighrisk",
                                                             "OneRevive", "UnlimitRevive", "NitroClick",
                                                             "EasyOverTake");
template <>
inline constexpr auto EnumNames<UPGRADE_TYPE> = Names("NONE", "NITRO", "SHIELD", "MAGNET", "X2COIN", "INCOME");
template <>
inline constexpr auto EnumNames<DAILYQUEST_TYPE> = Names("NONE", "DISTANCE", "DISTANCE_ENDLESS", "PLAYDUAL", "HIGHRISK",
                                                         "NITRO", "TEXT");
template <>
inline constexpr auto EnumNames<DAILYQUESTREWARD_TYPE> = Names("NONE", "GOLD", "GEM", "NITRO", "SPIN");
template <>
inline constexpr auto EnumNames<AchievementType> = Names("FinishMission", "BuyCar", "UnlockMode", "FinishMode");
template <>
inline constexpr auto EnumNames<ClaimType> = Names("CANCLAMP", "CLAMPED", "LOCK");
template <>
inline constexpr auto EnumNames<DailyRewardType> = Names("GOLD", "DIAMOND", "NITRO", "NEWCAR");
// Numbers 7 to 14 are gaps, so that NONE falls on 15. Dropping one empty name would shift it to
// 14.
template <>
inline constexpr auto EnumNames<GachaType> = Names("GOLD", "DIAMOND", "NITRO", "COLOR", "RIM", "TIRE", "SPOILER", "",
                                                   "", "", "", "", "", "", "", "NONE");
template <>
inline constexpr auto EnumNames<TypeFreeGift> = Names("GOLD", "GEM", "NITRO");
template <>
inline constexpr auto EnumNames<EventStatus> = Names("Coming", "Happenning", "Ended");
template <>
inline constexpr auto EnumNames<EventRewardType> = Names("GOLD", "DIMOND", "SPIN", "CAR");
// These are whole identifiers, so a lookup must give the full string.
template <>
inline constexpr auto EnumNames<ShopCurrencyItemEvent> = Names("ot58x_ad_reward_gold", "ot58x_ad_reward_diamond",
                                                               "ot58x_ad_reward_nitro");

// Empty for a number that is none of the enumeration's values.
template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    // A negative number becomes a huge unsigned one, so the single comparison below covers both
    // ends of the table.
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>.size() ? EnumNames<Enum>[index] : std::string_view();
}

// Finds the value with exactly this name, or nothing: for ModeOption, "Event" gives 5 and "event"
// gives no value.
template <class Enum>
constexpr std::optional<Enum> EnumNamed(std::string_view name) {
    for (std::size_t index = 0; index < EnumNames<Enum>.size(); ++index) {
        // Without the check for empty text, an empty string would match the first gap, such as 7
        // in ModeOption, and pass for a real value.
        if (!name.empty() && EnumNames<Enum>[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

}  // namespace nm
