/*
 * Settles what a race is run with: its scene, car, road, rival and revive price. The scene names
 * and the car are worked out from the current mode at each call, so the mode must be set before
 * they are asked for. The random picks draw on the one game generator and overwrite the fields in
 * place.
 */
#include "core/data/race_setup.h"

#include "core/data/data_manager.h"
#include "core/data/enum_names.h"
#include "core/data/rules/experience.h"
#include "core/data/rules/revives.h"
#include "core/identity/player_helper.h"
#include "core/identity/utils.h"
#include "engine/base/format.h"
#include "engine/base/random.h"

namespace nm {
namespace {

constexpr int RivalLevelSpread = 2;
constexpr float RivalPowerPerWin = 0.15f;
constexpr float ExperienceMargin = 0.1f;  // a rival's bar is never quite empty or full

// Looks at the map alone: a Mission without one is shown as Desert and Day, even if it has a
// theme.
bool LacksAMap(const RaceSetup& race) {
    const bool isMission = race.currentMode == ModeOption::Mission || race.currentMode == ModeOption::Special;
    return isMission && race.currentMap == MapOption::None;
}

}  // namespace

std::string RaceSetup::currentRaceScene() const {
    return "_" + ToLower(NameOf(LacksAMap(*this) ? MapOption::Desert : currentMap));
}

std::string RaceSetup::raceScene() const {
    if (currentMode == ModeOption::Event) return "_eventA";
    return currentRaceScene() + "_" + ToLower(NameOf(LacksAMap(*this) ? ThemeOption::Day : currentTheme));
}

const CarModel& RaceSetup::racingCar() const {
    DataManager& data = TheData();
    // Without an event car, an Event race falls back to the player's current car.
    const bool hasEventCar = currentMode == ModeOption::Event && data.currentCarEvent();
    return hasEventCar ? *data.currentCarEvent() : data.CurrentCar();
}

int RaceSetup::playingCarID() const {
    return playingCar ? playingCar->ID : 1;
}

void RaceSetup::RandomLevel() {
    using enum ThemeOption;
    static constexpr MapOption Maps[] = {MapOption::Desert, MapOption::Forest};
    static constexpr ThemeOption Themes[] = {Day, Sunset, Night, Rain, Winter};
    currentMap = Random::game().Pick(Maps);
    currentTheme = Random::game().Pick(Themes);
}

void RaceSetup::PickNewFakePlayer() {
    DataManager& data = TheData();
    Random& random = Random::game();
    FakeInfor& rival = aiFakeInfor;

    rival.aiPlayerFlag = PlayerHelper::ShippedFlag(random.Pick(PlayerHelper::ShippedCountries()));
    rival.aiPlayerName = Utils::GetRandomName();
    if (rival.aiPlayerName.empty()) rival.aiPlayerName = "Player123";
    // The level must be set before the target experience below, which depends on it. For a level 1
    // player a draw of -2 gives -1, which is lifted to 1.
    rival.aiPlayerLevel = std::max(1, data.player.playerLevel + random.Range(-RivalLevelSpread, RivalLevelSpread + 1));
    rival.aiPlayerAvatar = Sprite::Svg(random.Pick(data.avatarData.listAvatar).avatar);
    // The rival grows with the player: a streak of 4 wins adds 0.6 to the power of the player's
    // own car.
    rival.aiPlayerPower = racingCar().power() + RivalPowerPerWin * data.levelResultDatas.dualResult.winStreak();
    rival.aiPlayerTargetExp = TargetExperience(data.playerExpData, rival.aiPlayerLevel);
    // With a target of 100 the bar lands between 0.1 and 99.9.
    rival.aiPlayerCurrentExp = RoundTo(random.Range(ExperienceMargin, rival.aiPlayerTargetExp - ExperienceMargin), 2);
}

void RaceSetup::DrawDualWay() {
    // More than one opponent forces a one-way road, whatever the draw gives.
    isOneWay = Random::game().Range(0, 2) == 0 || currentNumberOpponentsDual > 1;
}

void RaceSetup::UseMissionRoad(const LevelMissionData& mission) {
    currentMap = mission.mapOption;
    currentTheme = mission.themeOption;
    isOneWay = mission.isOneWay;
}

// Run this before a race's first revive, or the price goes on from where the last race left it.
void RaceSetup::StartRevives(int freeRevives) {
    TimeReviveFree = freeRevives;
    PriceGemInLose = FirstRevivePrice;
}

void RaceSetup::UseFreeRevive() {
    // Does not stop at zero, so check that a free revive is left before the call.
    --TimeReviveFree;
}

void RaceSetup::RaiseRevivePrice() {
    PriceGemInLose = NextRevivePrice(PriceGemInLose);
}

}  // namespace nm
