/*
 * Moves the player forward after a race and works out what that earns. The NextLevel methods raise
 * the mode's level where it has one, and all but the Event one pass experience to ClaimEXP, which
 * turns it into levels and piles up rewards until ClaimLevelupReward pays them. Event steps live
 * in the record, and currentLevelEventIndex_ is a bounded copy that must be refreshed whenever the
 * record's step changes. Quest progress only raises a flag, which SaveDailyQuest later turns into
 * a single save.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/data/catalogues/find_by.h"
#include "core/data/data_manager.h"
#include "core/data/rules/experience.h"
#include "core/data/rules/quest_draw.h"
#include "core/data/saturating.h"
#include "engine/base/math.h"
#include "engine/base/random.h"

// The data manager's rules of progress: experience, levels, events, daily quests and boosters.
namespace nm {
namespace {

// Keeps the length, since the number of flags is also the number of slots to draw from or unpack.
void ClearFlags(std::vector<bool>& flags) {
    flags.assign(flags.size(), false);
}

}  // namespace

float DataManager::targetExp() const {
    return TargetExperience(playerExpData, player.playerLevel);
}

void DataManager::ClaimEXP(float value, Booking right) {
    // A NaN added to the total would stay there for good, as every later sum would be NaN too.
    if (!std::isfinite(value)) return;
    float& exp = player.currentExp.Edit(right);
    exp = RoundTo(std::min(exp + value, MaxExperience), 2);
    // One claim can pass several levels. With targets of 100 and then 150, a total of 270 goes up
    // twice and leaves 20.
    while (player.playerLevel < MaxPlayerLevel && targetExp() <= exp) {
        // Must come before the level rises, because targetExp reads the current level and would
        // otherwise charge the next one's price.
        exp -= targetExp();
        ++player.playerLevel.Edit(right);
        CalculateRewardLevelUp();
    }
    // At the last level the bar stays full, and pays nothing more.
    if (player.playerLevel >= MaxPlayerLevel) exp = std::min(exp, targetExp());
}

// Over several levels the gold adds up, but only the last level's diamonds are paid.
void DataManager::CalculateRewardLevelUp() {
    AddSaturating(currentGoldReward, LevelUpGold(player.playerLevel));
    // Uses the level just reached: going from 4 to 6 leaves 6 diamonds, beside the gold for both 5
    // and 6.
    currentDiamondReward = player.playerLevel;
}

void DataManager::ClaimLevelupReward() {
    // Emptied before paying, so a second call finds nothing left to pay.
    const int gold = std::exchange(currentGoldReward, 0);
    const int diamonds = std::exchange(currentDiamondReward, 0);
    // Does not save by itself; the gold payment or the Save below writes both in one go.
    if (diamonds > 0) OnDiamondChange(diamonds, false, Booking{});
    if (gold > 0) {
        OnGoldChange(gold, Booking{});
    } else {
        Save();
    }
}

// Winning the last mission takes currentLevel past it, so that it counts as a replay from then on.
void DataManager::NextLevelMission(Booking right) {
    // With currentLevel at 7, winning mission 7 opens 8 and earns NewMissionExp, while winning
    // mission 3 leaves the level alone and earns ReplayedMissionExp.
    const bool isFirstWin = currentMissionIndex_ >= player.currentLevel;
    if (isFirstWin) ++player.currentLevel.Edit(right);
    ClaimEXP(isFirstWin ? NewMissionExp : ReplayedMissionExp, right);
    SetCurrentMissionIndex(currentMissionIndex_ + 1);
}

void DataManager::NextLevelSpecial(Booking right) {
    ClaimEXP(SpecialExp, right);
}

void DataManager::NextLevelChallenge(Booking right) {
    AddSaturating(player.currentLevelChallenge.Edit(right), 1);
    ClaimEXP(ChallengeExp, right);
}

void DataManager::NextLevelDual(float exp, Booking right) {
    AddSaturating(player.currentLevelDual.Edit(right), 1);
    ClaimEXP(exp, right);
}

void DataManager::NextLevelEvent(Booking right) {
    // May go one past the last step, which is how CheckEventPlayEnd knows that the ladder is won.
    AddSaturating(player.currentLevelEvent.Edit(right), 1);
    FollowEventLadder();
}

void DataManager::FollowEventLadder() {
    // With 10 steps, level 11 gives index 10. The lower bound is applied last, so that an empty
    // ladder still gives 1.
    currentLevelEventIndex_ = std::max(1, std::min(player.currentLevelEvent.value(), totalLevelEvent()));
}

bool DataManager::CheckEventPlayEnd() {
    // Winning the last of 10 steps makes the level 11 and ends the event here, even if its time is
    // not up.
    if (player.currentLevelEvent > totalLevelEvent()) currentEventStatus = EventStatus::Ended;
    return currentEventStatus == EventStatus::Ended;
}

void DataManager::CheckNewEvent() {
    if (player.currentEventCount == currentEventRemote) return;
    // A record from before editions were counted keeps its ladder.
    if (player.currentEventCount != 0) ResetNewEvent();
    // Set in both cases, so the next call returns at once. Going from edition 2 to 3 restarts the
    // ladder; going from 0 to 3 only notes the number.
    player.currentEventCount = currentEventRemote;
}

void DataManager::ResetNewEvent() {
    player.currentLevelEvent.Set(1, Booking{});
    FollowEventLadder();
    ClearFlags(eventClaimSaveDatas);
}

float DataManager::DrawAiSpeed(std::vector<bool>& used) const {
    // Starts a new cycle once every slot is used. With flags true, false, true the draw can only
    // be slot 1, and the call after it clears all three and draws freely. The flags are packed
    // into the record by Save, so a cycle carries on in the next run.
    if (std::find(used.begin(), used.end(), false) == used.end()) ClearFlags(used);
    std::vector<int> freeSlots;
    for (int slot = 0; slot < std::ssize(used); ++slot) {
        if (!used[slot]) freeSlots.push_back(slot);
    }
    const int slot = Random::game().Pick(freeSlots);
    used[slot] = true;
    return aiGameLevel.GetAISPeedRandom(slot);
}

void DataManager::ResetAiSpeedExtraList() {
    ClearFlags(aiSpeedExtraSaveList);
}

void DataManager::ResetAiSpeedEventExtraList() {
    ClearFlags(aiSpeedEventExtraSaveList);
}

void DataManager::SelectDailyQuest() {
    dailyQuestData.ResetAll();
    // The upper bound is left out, so five words give 0 to 4.
    player.indexDailyText = player.currentWordID = Random::game().Range(0, static_cast<int>(wordDataList.size()));
    player.currentLetterID = 0;
    for (ItemDailyQuest* quest : DrawQuests(dailyQuestData, Random::game(), gameConfig, player)) {
        const bool isWordHunt = quest->Type == DAILYQUEST_TYPE::TEXT;
        // With no words to hunt, this quest stays unselected and the others go on as usual.
        if (isWordHunt && wordDataList.empty()) continue;
        if (isWordHunt) quest->NameAfterWord(currentWordData());
        quest->IsSelect = true;
        RandomReward(*quest, isWordHunt);
    }
    Save();
}

void DataManager::RandomReward(ItemDailyQuest& quest, bool isDailyText) const {
    Random& random = Random::game();
    // One roll from 0 to 99 picks the reward. A word hunt's depends on it alone; the others also
    // look at the player's level and cars.
    const int roll = random.Range(0, 100);
    const QuestReward reward = isDailyText
                                   ? WordHuntReward(roll)
                                   : OrdinaryQuestReward(roll, player.playerLevel, player.totalCarCollected, random);
    quest.TypeReward = reward.type;
    quest.CurrentValueReward = reward.amount;
}

void DataManager::ResetDailyQuest() {
    dailyQuestData.ResetAll();
    Save();
}

void DataManager::SaveDailyQuest() {
    // Clears the flag as it reads it, so repeated calls without new progress write nothing.
    if (std::exchange(isUpdateDailyQuest, false)) Save();
}

void DataManager::OnChangeDailyQuest(DAILYQUEST_TYPE type, float value) {
    dailyQuestData.OnChangeValue(type, value);
    // Raised at every report, whether or not a selected quest has this type.
    isUpdateDailyQuest = true;
}

ItemDailyQuest* DataManager::GetDailyQuest(DAILYQUEST_TYPE type, bool canClaim) {
    return dailyQuestData.FindSelected(type, canClaim);
}

bool DataManager::CheckNotificationDailyQuest(DAILYQUEST_TYPE type) {
    // True while a claimable quest has not been announced; UpdateNotificationDailyQuest records
    // that it has.
    const ItemDailyQuest* quest = GetDailyQuest(type, true);
    return quest && !quest->IsNotification;
}

void DataManager::UpdateNotificationDailyQuest(DAILYQUEST_TYPE type, bool isShow) {
    dailyQuestData.UpdateNotification(type, isShow);
}

bool DataManager::canClaimDailyQuest() const {
    return std::ranges::any_of(dailyQuestData.listDailyQuests, [](const ItemDailyQuest& quest) {
        return quest.IsSelect && quest.CanClaim && !quest.IsClaimed;
    });
}

const ItemUpgradeModel* DataManager::GetItemBooster(UPGRADE_TYPE type) const {
    return FindBy(itemUpgradeData.listUpgrade, &ItemUpgradeModel::Type, type);
}

void DataManager::UpgradeBoost(UPGRADE_TYPE type) {
    // Looked up afresh because GetItemBooster hands out a pointer to const.
    ItemUpgradeModel* booster = FindBy(itemUpgradeData.listUpgrade, &ItemUpgradeModel::Type, type);
    if (!booster || booster->isMax()) return;
    ++booster->CurrentLevel;
    Save();
}

bool DataManager::IsMaxUpgradeBooster(UPGRADE_TYPE type) const {
    const ItemUpgradeModel* booster = GetItemBooster(type);
    // A booster that does not exist counts as full, so no upgrade is offered for it.
    return !booster || booster->isMax();
}

const LevelItemUpgrade& DataManager::GetDetailNextLevelBooster(UPGRADE_TYPE type) const {
    const ItemUpgradeModel* booster = GetItemBooster(type);
    if (!booster) throw std::out_of_range("there is no booster of that type");
    // CurrentLevel is also the index of the next step: at level 2 the next is entry 2, the third.
    // At the top that index would run past the list, so the last step is repeated. A missing
    // booster throws, since there is no step to refer to.
    return booster->isMax() ? booster->listLevelUpgrade.back() : booster->listLevelUpgrade[booster->CurrentLevel];
}

float DataManager::GetValueItemBoost(UPGRADE_TYPE type, int offset) const {
    const ItemUpgradeModel* booster = GetItemBooster(type);
    // A missing booster gives a neutral value, 0 for income and 1 for the rest. A negative
    // `offset` counts as 0.
    if (!booster) return type == UPGRADE_TYPE::INCOME ? 0 : 1;
    return booster->ValueAt(booster->CurrentLevel + std::max(offset, 0));
}

}  // namespace nm
