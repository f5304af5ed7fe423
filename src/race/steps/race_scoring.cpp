/*
 * Turns near misses, destroyed cars, distance and collected letters into score, extra time, gold
 * and quest progress. Both kinds of hit update the player's totals, have the scorer judge them,
 * and end in Award, which pays mission time, shows the combo and may complete a challenge. Step
 * handles distance quests and letter placing, while Advance moves the scorer on and refreshes the
 * combo and the endless income.
 */
#include "race/steps/race_scoring.h"

#include <fmt/format.h>

#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "core/data/saturating.h"
#include "core/ui/ui_toast.h"
#include "flow/route_controller.h"
#include "race/game_race_controller.h"
#include "race/hud/ui_combo.h"
#include "race/hud/ui_ingame_controller.h"
#include "race/placement/ai_spawn.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

constexpr float MetresPerKilometre = 1000;
constexpr float RammingShake = 3;  // frames a swing

std::string KilometreToast(int kilometres) {
    return fmt::format("{} KM!", kilometres);
}

std::string WordToast(const std::string& word) {
    return "Word hunt complete: " + word;
}

}  // namespace

RaceScoring::RaceScoring(GameRaceController& race) : race(race), wordHunt(race.data) {}

bool RaceScoring::isEndless() const {
    return race.currentMode == ModeOption::Endless;
}

void RaceScoring::Step() {
    ReportQuestIfMet(DAILYQUEST_TYPE::DISTANCE, race.distanceKM());
    if (!isEndless()) return;
    ReportQuestIfMet(DAILYQUEST_TYPE::DISTANCE_ENDLESS, race.distanceKM());
    LetterFunction(race.player->vehicleStandardInput.realDistanceTravel());
}

void RaceScoring::Advance(float seconds) {
    scorer.Advance(race.isHighSpeed(), seconds);
    race.hud.uiCombo().OnUpdateUI();
    if (isEndless()) EndlessRewardFunc();
}

void RaceScoring::NearMissTrigger(int value, bool isLeft) {
    AddSaturating(race.data.player.totalHighrisk, 1);
    if (isEndless()) AddSaturating(race.data.player.totalHighScoreEndless, value);
    const Hit hit = scorer.NearMiss(value);
    // Asked after scorer.NearMiss, so that the count can take in the present one.
    ReportQuestIfMet(DAILYQUEST_TYPE::HIGHRISK, scorer.numberNearmissPerSession());
    race.tutor.OnNearMiss();
    Award(hit, true, isLeft);
}

void RaceScoring::DestroyTrigger(const Vec3& position, int value, bool isLeft) {
    if (isEndless()) {
        AddSaturating(race.data.player.totalHighScoreEndless, value);
        AddSaturating(race.data.player.totalOverTakeEndless, 1);
    }
    race.player->vehicleCustomEffect.PlayBrokenParticles(position);
    // On nitro there is no slow-motion shot to shake the camera.
    if (race.isBoosting()) race.CamVibrate(Axis::Up, 0, RammingShake);
    Award(scorer.Destroy(value), false, isLeft);
}

void RaceScoring::Award(const Hit& hit, bool isNearMiss, bool isLeft) {
    if (race.currentMode == ModeOption::Mission) {
        // Paid before the test of hit.counted, so a hit that adds nothing to the combo still gives
        // its seconds. With a feature value of 2, 1.5 seconds become 3.
        race.AddTime(hit.seconds * race.data.CurrentCar().FeatureValue(SpecialFeaturesType::X2TimeHighrisk, 1));
    }
    if (hit.counted == 0) return;
    race.hud.uiCombo().HitCombo(isNearMiss, hit.counted, isLeft, hit.combo);
    // The isRace test keeps a hit that lands outside the running race from completing the
    // challenge.
    if (race.currentMode == ModeOption::Challenge && race.isRace() && scorer.isTargetReached()) {
        race.ending.OnComplete_Challenge();
    }
}

void RaceScoring::OnMissionDistance(float distance) {
    DataManager& data = race.data;
    const std::vector<LevelMissionStage>& stages = data.currentMission().listStage;
    // stageCount is the index of the next unpaid checkpoint, and the size test must come first, as
    // it ends up one past the last. Positions are in kilometres: 1.5 pays once the distance
    // exceeds 1500 m. Only the next stage is tested, so the list must be in ascending order, and
    // one call pays at most one stage.
    if (stageCount < stages.size() && distance > stages[stageCount].positionStage * MetresPerKilometre) {
        SoundFX::checkpointSnd();
        race.AddTime(stages[stageCount++].timeBonus);
    }
    const float bonus = data.CurrentCar().FeatureValue(SpecialFeaturesType::IncreaseIncome, 0) +
                        data.GetValueItemBoost(UPGRADE_TYPE::INCOME);
    race.hud.SetGoldBonusDistanceText(std::to_string(FloorToInt(GoldBonusDistance(distance, bonus))), false);
}

void RaceScoring::EndlessRewardFunc() {
    const bool doubled = race.pickups.isActive(ItemType::X2REWARD);
    const float bonus =
        race.data.GetValueItemBoost(UPGRADE_TYPE::INCOME) + race.route.raceSetup().valueBonusIncomeEndless;
    // Fed with the distance so far and the terms that hold now, since doubling can start and end
    // during the race. Mission gold has no such running sum and is worked out afresh from the
    // whole distance.
    endlessReward.Accrue(race.distance(), bonus, doubled);
    race.hud.SetGoldBonusDistanceText(std::to_string(CeilToInt(endlessReward.rewardSum())), doubled);
}

// Built with the same helpers as the toasts raised below, so that a change of wording reaches
// both.
std::vector<std::string> RaceScoring::Toasts(ModeOption mode) {
    if (mode != ModeOption::Endless) return {};
    return {KilometreToast(0), WordToast(std::string{WordHunt::Letters})};
}

void RaceScoring::EndlessNextPath(int sections) const {
    // One less than the section number: section 4 announces "3 KM!".
    UIToast::Toast(KilometreToast(sections - 1));
}

void RaceScoring::LetterFunction(float playerPos) {
    if (!wordHunt.wantsLetter(playerPos)) return;
    // When no place is found the hunt is not told, so the letter is not marked as placed.
    if (const auto place = race.aISpawn.PlaceLetter(wordHunt.nextLetter())) wordHunt.OnLetterPlaced(*place);
}

void RaceScoring::NextLetter() {
    // Copied before NextWord can move the hunt on; the callback below keeps its own copy, as it
    // may run after this method has returned.
    const std::string word = wordHunt.currentWord();
    if (!wordHunt.Collect()) return race.hud.UpdateWord(word, wordHunt.lettersFound(), nullptr);

    // Must come before NextWord, so that the letters found still belong to the finished word.
    race.hud.UpdateWord(word, wordHunt.lettersFound(), [word] { UIToast::Toast(WordToast(word)); });
    if (wordHunt.NextWord()) ReportQuest(DAILYQUEST_TYPE::TEXT, 1);
}

void RaceScoring::ReportQuest(DAILYQUEST_TYPE type, float value) const {
    race.data.OnChangeDailyQuest(type, value);
    UIManager::ShowNotificationDailyQuest(type);
}

void RaceScoring::ReportQuestIfMet(DAILYQUEST_TYPE type, float value) const {
    const ItemDailyQuest* quest = race.data.GetDailyQuest(type);
    // `value` is the race's total so far, not an increase. With a request of 5, 4.9 reports
    // nothing and 5 does; a missing or claimed quest reports nothing either.
    if (quest && !quest->IsClaimed && value >= quest->ValueRequest) ReportQuest(type, value);
}

}  // namespace nm
