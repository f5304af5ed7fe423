/*
 * Makes a loaded player record usable: it resets values that their type cannot mean, passes the
 * saved states to the catalogues, then forces levels, counters and indices into range. The
 * catalogues must be filled before the range checks, since car parts and boosters are checked
 * there and not in the record. Many upper bounds are sizes of catalogue lists, so those must be
 * loaded already. Booked fields are changed with a Booking that RestoreAndRepair creates and hands
 * down.
 */
#include "core/data/save/save_repair.h"

#include <algorithm>
#include <cmath>

#include "core/data/catalogues/catalogues.h"
#include "core/data/enum_names.h"
#include "core/data/rules/experience.h"
#include "core/data/save/save_schema.h"

namespace nm {
namespace {

// Far beyond any play, and low enough that sums and products of levels stay within an int.
constexpr int MaxCount = 1'000'000;
constexpr int MaxFreeNitro = 2;

// The lower bound is applied last and wins when the range is empty: an empty avatar list gives 1
// to 0, and the result is 1. Comparing as ptrdiff_t lets a std::ssize be passed without narrowing.
void Clamp(int& value, int min, std::ptrdiff_t max = MaxCount) {
    value = std::max(min, static_cast<int>(std::min<std::ptrdiff_t>(value, max)));
}

// A NaN in a plain float has to go before RepairBalances, where std::max(NaN, 0.f) would return
// the NaN.
bool IsPossible(float value) {
    return std::isfinite(value);
}

bool IsPossible(const DateTime& date) {
    static const DateTime end = DateTime::FromDate(9999, 12, 31);
    return date.date() <= end;
}

template <class Type>
bool IsPossible(const Type& value) {
    // An enum value is possible when it has a name. Ints, bools and strings pass here; their
    // ranges are a later step.
    if constexpr (std::is_enum_v<Type>) {
        return !NameOf(value).empty();
    } else {
        return true;
    }
}

// Puts back the default of every field that holds what its type cannot mean.
template <class Type>
void ResetImpossibleValues(Type& value, const Type& fallback) {
    if constexpr (SavedList<Type>) {
        for (auto& element : value) ResetImpossibleValues(element, {});
    } else if constexpr (IsBooked<Type>) {
        return;  // a number, which its own repair brings into range
    } else if constexpr (SavedRecord<Type>) {
        // Walks value and fallback in step, so a bad field takes the default that its own record
        // declares: in a list of CarModelSaveData, a SizeOfRim without a name becomes SizeRim::S.
        std::apply(
            [&](const auto&... field) { (ResetImpossibleValues(value.*field.member, fallback.*field.member), ...); },
            SaveSchema<Type>::Fields);
    } else if (!IsPossible(value)) {
        value = fallback;
    }
}

void RepairProgress(PlayerModel& player, const Catalogues& catalogues, Booking right) {
    for (Booked<int>* level :
         {&player.currentLevel, &player.currentLevelChallenge, &player.currentLevelEvent, &player.currentLevelDual})
        Clamp(level->Edit(right), 1);
    // One past the last mission is allowed: with 10 missions, a stored 50 becomes 11.
    Clamp(player.currentLevel.Edit(right), 1, catalogues.missionCount() + 1);
    // Decided before the rebuild, since the steps below leave a level of at least 1 and hide that
    // it was missing.
    const bool rebuildsExperience = player.playerLevel <= 0 && player.currentLevel > 1;
    if (player.playerLevel <= 0) RebuildPlayerLevel(player, catalogues.playerExpData, right);
    Clamp(player.playerLevel.Edit(right), 1, MaxPlayerLevel);
    // Play never leaves a level's target reached: more would be paid out as level-ups at the next booking.
    if (!rebuildsExperience) {
        // Read once the level is in range, because the target depends on it. The highest value
        // kept is the float just below: for a target of 100, about 99.99999.
        const float target = TargetExperience(catalogues.playerExpData, player.playerLevel);
        player.currentExp.Set(std::clamp(player.currentExp.value(), 0.f, std::nextafter(target, 0.f)), right);
    }
    Clamp(player.completeCount.Edit(right), 0);
    for (UserPlayResult* result : {&player.levelResultDatas.eventResult, &player.levelResultDatas.dualResult}) {
        // Wins go first, and a positive streak clears the other. With 3 wins and 2 losses stored,
        // this call sets the losses to 0; the next one reads that 0 and leaves the 3 wins alone.
        result->SetWinStreak(std::clamp(result->winStreak(), 0, MaxCount), right);
        result->SetLoseStreak(std::clamp(result->loseStreak(), 0, MaxCount), right);
    }
}

// Balances and counters only grow from 0, so a negative one was edited by hand.
void RepairBalances(PlayerModel& player, Booking right) {
    // A floor without a ceiling: a large balance is kept, not cut to MaxCount.
    for (Booked<int>* count : {&player.goldCollected, &player.diamondCollected, &player.missionPointCollected})
        count->Set(std::max(count->value(), 0), right);
    for (int* count : {&player.nitroCollected, &player.freeSpin, &player.totalCarCollected, &player.totalHighrisk,
                       &player.totalGoldCollect, &player.totalMinuteIdleIncome, &player.totalPLayEndless,
                       &player.totalHighScoreEndless, &player.totalOverTakeEndless,
                       &player.achievementSaveData.finishMissionCount, &player.achievementSaveData.buyCarCount})
        *count = std::max(*count, 0);
    for (float* amount : {&player.totalTimeDrive, &player.totalTimePlayEndless, &player.totalDistanceEndless})
        *amount = std::max(*amount, 0.f);
    LevelResultDatas& results = player.levelResultDatas;
    for (Booked<int>* count :
         {&results.totalMissionPlay, &results.missionResult.loseCrash, &results.missionResult.loseTimeout,
          &results.eventResult.totalWin, &results.eventResult.totalLose, &results.dualResult.totalWin,
          &results.dualResult.totalLose})
        count->Set(std::max(count->value(), 0), right);
    for (UserPlayResult* result : {&results.eventResult, &results.dualResult}) {
        result->totalDistance.Set(std::max(result->totalDistance.value(), 0.f), right);
    }
}

void RepairRewards(PlayerModel& player, Catalogues& catalogues) {
    Clamp(player.dayLogin, 0, std::ssize(catalogues.dailyRewardData.listDailyRewards) + 1);
    Clamp(player.indexFreeGiftCanClaim, 1, PlayerModel::FreeGiftsPerDay + 1);
    Clamp(player.nitroClaimFree, 0, MaxFreeNitro);
    const std::vector<TotalRewardModel>& milestones = catalogues.gachaData.listTotalGacha;
    // The bound comes from the last milestone in the list; an empty list has no back() to read, so
    // the bound is 0.
    Clamp(player.spinUsed, 0, milestones.empty() ? 0 : milestones.back().condition);
    // Works on the catalogue, so the saved boosts must have reached it before. A level equal to
    // the number of upgrades is allowed.
    for (ItemUpgradeModel& booster : catalogues.itemUpgradeData.listUpgrade)
        Clamp(booster.CurrentLevel, 0, std::ssize(booster.listLevelUpgrade));
}

void RepairWordHunt(PlayerModel& player, const std::vector<std::string>& words) {
    if (words.empty()) return;
    // Indices past the end wrap round and negative ones become 0: with 12 words, 14 becomes 2.
    for (int* index : {&player.currentWordID, &player.indexDailyText})
        *index = std::max(*index, 0) % static_cast<int>(words.size());
    // Needs currentWordID in range already. An empty word gives an upper bound of -1, and Clamp
    // settles on 0.
    Clamp(player.currentLetterID, 0, std::ssize(words[player.currentWordID]) - 1);
}

void RepairFittedPart(int& id, const std::vector<ItemSaveBase>& parts, int stockId) {
    // IDs count from 1: with 5 parts, 1 to 5 pass, and 6 goes back to the stock part, not to the
    // nearest ID.
    if (id < 1 || id > std::ssize(parts)) id = stockId;
}

void RepairCar(CarModel& car, const CarModel& stock) {
    RepairFittedPart(car.CurrentColorIndex, car.listColors, stock.CurrentColorIndex);
    RepairFittedPart(car.CurrentRimIndex, car.listRims, stock.CurrentRimIndex);
    RepairFittedPart(car.CurrentTireIndex, car.listTires, stock.CurrentTireIndex);
    RepairFittedPart(car.CurrentSpoilerIndex, car.listSpoilers, stock.CurrentSpoilerIndex);
    RepairFittedPart(car.CurrentPlateIndex, car.listPlates, stock.CurrentPlateIndex);
    Clamp(car.CurrentAds, 0);
    Clamp(car.CurrentRent, 0);
    for (UpgradeItem& item : car.listUpgrades) Clamp(item.CurrentLevel, 0, item.MaxLevel);
}

void RestoreCars(const PlayerModel& player, CarData& cars) {
    // Copied before the update changes the cars, so that RepairCar has fittings to fall back on.
    // The loop pairs both lists by position, which relies on the update keeping the order and
    // removing no car.
    const std::vector<CarModel> stock = cars.listCars;
    cars.UpdateFromSaveData(player.CarSaveData);
    for (std::size_t i = 0; i < stock.size(); ++i) RepairCar(cars.listCars[i], stock[i]);
}

}  // namespace

void RestoreAndRepair(PlayerModel& player, Catalogues& catalogues, const std::vector<std::string>& words) {
    ResetImpossibleValues(player, {});

    RestoreCars(player, catalogues.carData);
    catalogues.achievementData.UpdateFromSaveData(player.achievementSaveModels);
    catalogues.itemUpgradeData.UpdateFromSaveData(player.listBoost);
    catalogues.dailyQuestData.UpdateFromSaveData(player.listDailyQuest);
    catalogues.gachaData.UpdateFromSaveData(player.listTotalRewardModel);

    if (player.namePlayer.empty()) player.namePlayer = PlayerModel::DefaultName;
    Clamp(player.avatarID, 1, std::ssize(catalogues.avatarData.listAvatar));
    if (!catalogues.carData.GetCar(player.CurrentCarIndex)) player.CurrentCarIndex = 1;
    const Booking right{};  // brings a stored balance or level into range
    RepairProgress(player, catalogues, right);
    RepairBalances(player, right);
    RepairRewards(player, catalogues);
    RepairWordHunt(player, words);
}

}  // namespace nm
