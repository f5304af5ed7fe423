/*
 * Maps saved types to their stored names and, for records, to a constexpr table of field names and
 * member pointers. ForEachSavedField walks such a table and hands each field to a visitor, with
 * booked fields opened up by SavedValue. The two concepts let templates choose between records,
 * lists and plain values at compile time. The encoder takes both the class description and the
 * values from one table, so the two cannot drift apart; a change to a table is therefore a change
 * to the file format, and a field left out is not written.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "core/data/player_model.h"

// The one description of the save file: the stored name of each class, and its fields in stored order. Reading,
// writing and repairing all walk it. Old files depend on every name here.
namespace nm {

// One entry of a table. Record and Type are deduced from the member pointer, so the tables need
// not spell them. For an inherited member Record is the base: &CarModelSaveData::ID is an int
// ItemSaveBase::*, which still applies to a CarModelSaveData.
template <class Record, class Type>
struct SavedField {
    constexpr SavedField(std::string_view name, Type Record::*member) : name(name), member(member) {}

    std::string_view name;
    Type Record::*member;
};

// A booked field is seen as the value it holds.
template <class Type>
Type SavedValue(const Booked<Type>& field) {
    // Returned by value: the visitor gets a temporary that ends with the visit, and must not keep
    // its address.
    return field.value();
}

// For a booked field the overload above is more specialised and wins. This one returns a
// reference, not a copy, because the encoder keeps the addresses of lists and records after the
// visit.
template <class Type>
const Type& SavedValue(const Type& field) {
    return field;
}

// Gives the visitor a reference into the booked field, so that what it assigns is stored.
template <class Type>
Type& SavedValue(Booked<Type>& field, Booking right) {
    return field.Edit(right);
}

// Takes the right just to match the overload for booked fields, so that one fold can call
// SavedValue on either kind.
template <class Type>
Type& SavedValue(Type& field, Booking /*right*/) {
    return field;
}

// Calls visit(name, field) for each saved field of the record, to read it.
template <class Record, class Visit>
void ForEachSavedField(const Record& record, Visit&& visit) {
    // A fold over the comma operator runs left to right, so the visits follow the table, and with
    // them the order of the values in the file.
    std::apply([&](const auto&... field) { (visit(field.name, SavedValue(record.*field.member)), ...); },
               SaveSchema<Record>::Fields);
}

// The same, to change it: a booked field, too, for a holder of the right.
template <class Record, class Visit>
void ForEachSavedField(Record& record, Visit&& visit, Booking right) {
    // Chosen by its third argument: a call with two arguments reads, even on a record that could
    // be changed.
    std::apply([&](const auto&... field) { (visit(field.name, SavedValue(record.*field.member, right)), ...); },
               SaveSchema<Record>::Fields);
}

// False for an enum, whose schema has a Name but no Fields, and for a type without a schema, such
// as int; asking about those is no error.
template <class Type>
concept SavedRecord = requires {
    SaveSchema<Type>::Fields;
};

// A container counts if its elements are records. A std::string has a value_type too, but char has
// no schema, so it stays a plain value.
template <class Type>
concept SavedList = SavedRecord<typename Type::value_type>;

// A field that is stored under its own name.
#define NM_FIELD(name) SavedField(#name, &Record::name)

// An enum needs no Fields: the encoder writes it as an object of this class with a single int
// member.
template <>
struct SaveSchema<ControlVihecle> {
    static constexpr std::string_view Name = "ControlVihecle";
};

template <>
struct SaveSchema<SizeRim> {
    static constexpr std::string_view Name = "SizeRim";
};

// The stored name differs from the C++ name. The clampType field of AchievementSaveModel is
// described with it, so the two must not be made alike.
template <>
struct SaveSchema<ClaimType> {
    static constexpr std::string_view Name = "ClampType";
};

template <>
struct SaveSchema<DAILYQUESTREWARD_TYPE> {
    static constexpr std::string_view Name = "DAILYQUESTREWARD_TYPE";
};

// The prefix is part of the stored name. Some types have one and others do not, so it is spelled
// out for each.
template <>
struct SaveSchema<UPGRADE_TYPE> {
    static constexpr std::string_view Name = "Orvan.UPGRADE_TYPE";
};

// The alias must be called Record, because NM_FIELD expands to &Record::name. Both fields are
// Booked<int>, yet the file gets plain Int32 values.
template <>
struct SaveSchema<LevelResult> {
    using Record = LevelResult;
    static constexpr std::string_view Name = "LevelResult";
    static constexpr std::tuple Fields{NM_FIELD(loseCrash), NM_FIELD(loseTimeout)};
};

template <>
struct SaveSchema<LevelEndlessResult> {
    using Record = LevelEndlessResult;
    static constexpr std::string_view Name = "LevelEndlessResult";
    static constexpr std::tuple Fields{NM_FIELD(maxDistance), NM_FIELD(timePlay)};
};

template <>
struct SaveSchema<AchievementSaveModel> {
    using Record = AchievementSaveModel;
    static constexpr std::string_view Name = "AchievementSaveModel";
    static constexpr std::tuple Fields{NM_FIELD(index), NM_FIELD(clampType)};
};

template <>
struct SaveSchema<AchievementSaveData> {
    using Record = AchievementSaveData;
    static constexpr std::string_view Name = "AchievementSaveData";
    static constexpr std::tuple Fields{NM_FIELD(finishMissionCount), NM_FIELD(buyCarCount)};
};

template <>
struct SaveSchema<TotalRewardModelSave> {
    using Record = TotalRewardModelSave;
    static constexpr std::string_view Name = "TotalRewardModelSave";
    static constexpr std::tuple Fields{NM_FIELD(ID), NM_FIELD(isClaimed)};
};

template <>
struct SaveSchema<UserPlayResult> {
    using Record = UserPlayResult;
    static constexpr std::string_view Name = "UserPlayResult";
    // These members end in an underscore while their stored names begin with one, so NM_FIELD
    // cannot serve. They are private; UserPlayResult makes this schema a friend, and the member
    // pointers then work for whoever walks the table. Values set through them bypass SetWinStreak,
    // so both streaks can be above 0 until RepairProgress settles it.
    static constexpr std::tuple Fields{SavedField("_winPoint", &Record::winPoint_),
                                       SavedField("_losePoint", &Record::losePoint_),
                                       SavedField("_winStreak", &Record::winStreak_),
                                       SavedField("_loseStreak", &Record::loseStreak_),
                                       NM_FIELD(totalWin),
                                       NM_FIELD(totalLose),
                                       NM_FIELD(totalDistance)};
};

template <>
struct SaveSchema<LevelResultDatas> {
    using Record = LevelResultDatas;
    static constexpr std::string_view Name = "LevelResultDatas";
    // The four results are nested records: the encoder writes a reference for each here and the
    // records later. eventResult and dualResult share one class.
    static constexpr std::tuple Fields{NM_FIELD(totalMissionPlay), NM_FIELD(missionResult), NM_FIELD(endlessResult),
                                       NM_FIELD(eventResult), NM_FIELD(dualResult)};
};

template <>
struct SaveSchema<ItemDailyQuestSave> {
    using Record = ItemDailyQuestSave;
    static constexpr std::string_view Name = "ItemDailyQuestSave";
    // The order runs row by row: isClaimed is fourth, currentValue fifth.
    static constexpr std::tuple Fields{
        NM_FIELD(id),           NM_FIELD(isSelect),   NM_FIELD(canClaim),          NM_FIELD(isClaimed),
        NM_FIELD(currentValue), NM_FIELD(typeReward), NM_FIELD(currentValueReward)};
};

template <>
struct SaveSchema<ItemSaveBase> {
    using Record = ItemSaveBase;
    static constexpr std::string_view Name = "Orvan.ItemSaveBase";
    static constexpr std::tuple Fields{NM_FIELD(ID), NM_FIELD(Unlock)};
};

template <>
struct SaveSchema<UpgradeItemSaveData> {
    using Record = UpgradeItemSaveData;
    static constexpr std::string_view Name = "Orvan.UpgradeItemSaveData";
    static constexpr std::tuple Fields{NM_FIELD(ID), NM_FIELD(CurrentLevel)};
};

template <>
struct SaveSchema<ItemUpgradeModelSave> {
    using Record = ItemUpgradeModelSave;
    static constexpr std::string_view Name = "Orvan.ItemUpgradeModelSave";
    static constexpr std::tuple Fields{NM_FIELD(id), NM_FIELD(name), NM_FIELD(type), NM_FIELD(currentLevel)};
};

template <>
struct SaveSchema<CarModelSaveData> {
    using Record = CarModelSaveData;
    static constexpr std::string_view Name = "Orvan.CarModelSaveData";
    // The inherited ID and Unlock come last, although the C++ base is laid out first; the table
    // sets the order, not the memory. UpgradeItemSaveData here is the member, which hides the type
    // of the same name inside the struct.
    static constexpr std::tuple Fields{NM_FIELD(Rented),
                                       NM_FIELD(CurrentRent),
                                       NM_FIELD(CurrentAds),
                                       NM_FIELD(SizeOfRim),
                                       NM_FIELD(CurrentColorIndex),
                                       NM_FIELD(CurrentRimIndex),
                                       NM_FIELD(CurrentTireIndex),
                                       NM_FIELD(CurrentSpoilerIndex),
                                       NM_FIELD(CurrentPlateIndex),
                                       NM_FIELD(UpgradeItemSaveData),
                                       NM_FIELD(ColorSaveData),
                                       NM_FIELD(RimSaveData),
                                       NM_FIELD(TireSaveData),
                                       NM_FIELD(SpoilerSaveData),
                                       NM_FIELD(PlateSaveData),
                                       NM_FIELD(ID),
                                       NM_FIELD(Unlock)};
};

template <>
struct SaveSchema<RemoteConfig> {
    static constexpr std::string_view Name = "Orvan.RemoteConfig";
    // Stored under their remote keys.
    static constexpr auto Fields = RemoteKeys;
};

template <>
struct SaveSchema<PlayerModel> {
    using Record = PlayerModel;
    static constexpr std::string_view Name = "Orvan.PlayerModel";
    // The root of the save. NM_FIELD turns the member's own spelling into the stored name, so
    // renaming a member, even totalPLayEndless or controlVihecle, would change the file; a renamed
    // member needs a SavedField with its old name. The default PlayerModel also supplies the
    // values that ResetImpossibleValues puts back along this table.
    static constexpr std::tuple Fields{NM_FIELD(removeAds),
                                       NM_FIELD(canShowRate),
                                       NM_FIELD(goldCollected),
                                       NM_FIELD(diamondCollected),
                                       NM_FIELD(currentLevel),
                                       NM_FIELD(nitroCollected),
                                       NM_FIELD(namePlayer),
                                       NM_FIELD(avatarID),
                                       NM_FIELD(plateNumberString),
                                       NM_FIELD(controlVihecle),
                                       NM_FIELD(CurrentCarIndex),
                                       NM_FIELD(CarSaveData),
                                       NM_FIELD(chooseLang),
                                       NM_FIELD(chooseAge),
                                       NM_FIELD(dayLogin),
                                       NM_FIELD(lastLogin),
                                       NM_FIELD(lastClaimFree),
                                       NM_FIELD(freeSpin),
                                       NM_FIELD(currentLevelChallenge),
                                       NM_FIELD(playerLevel),
                                       NM_FIELD(currentExp),
                                       NM_FIELD(currentLevelEvent),
                                       NM_FIELD(eventClaimSaveData),
                                       NM_FIELD(tutorialSaveData),
                                       NM_FIELD(lastLoseEvent),
                                       NM_FIELD(levelResultDatas),
                                       NM_FIELD(currentLevelDual),
                                       NM_FIELD(currentEventCount),
                                       NM_FIELD(firstOpen),
                                       NM_FIELD(aiRandomSpeedSaveData),
                                       NM_FIELD(aiRandomSpeedSaveDataEvent),
                                       NM_FIELD(currentWordID),
                                       NM_FIELD(canClaimDailyReward),
                                       NM_FIELD(indexFreeGiftCanClaim),
                                       NM_FIELD(missionPointCollected),
                                       NM_FIELD(achievementSaveModels),
                                       NM_FIELD(achievementSaveData),
                                       NM_FIELD(totalCarCollected),
                                       NM_FIELD(totalTimeDrive),
                                       NM_FIELD(totalHighrisk),
                                       NM_FIELD(totalGoldCollect),
                                       NM_FIELD(completeCount),
                                       NM_FIELD(listBoost),
                                       NM_FIELD(listDailyQuest),
                                       NM_FIELD(listTotalRewardModel),
                                       NM_FIELD(lastClaimNitroFree),
                                       NM_FIELD(nitroClaimFree),
                                       NM_FIELD(lastResetDailyQuest),
                                       NM_FIELD(spinUsed),
                                       NM_FIELD(indexDailyText),
                                       NM_FIELD(lastClaimIdleIncome),
                                       NM_FIELD(totalMinuteIdleIncome),
                                       NM_FIELD(isBundleX2Income),
                                       NM_FIELD(currentLetterID),
                                       NM_FIELD(totalPLayEndless),
                                       NM_FIELD(totalHighScoreEndless),
                                       NM_FIELD(totalOverTakeEndless),
                                       NM_FIELD(totalTimePlayEndless),
                                       NM_FIELD(totalDistanceEndless),
                                       NM_FIELD(remoteConfig)};
};

#undef NM_FIELD

}  // namespace nm
