/*
 * Plays missions in a loop of shopping, starting a race and going home. The driving happens inside
 * GoHome: Settle is given Race as its callback, so a race that StartNextMission began and one that
 * started by itself are handled by the same code. The player's currentLevel decides when the loop
 * ends, and `tries` carries the losses from one call of Race to the next.
 */
#include "playtest/career/career.h"

#include <fmt/core.h>

#include "core/data/data_manager.h"
#include "playtest/bot/race_bot.h"
#include "playtest/career/shopping.h"
#include "playtest/screen_driver.h"
#include "playtest/way_home.h"
#include "race/game_controller.h"
#include "race/game_race_controller.h"

namespace nm {
namespace {

constexpr int MostTries = 8;

const PlayerModel& player() {
    return TheData().player;
}

int CarsOf(const DataManager& data, const std::vector<TrapDetail>& traps) {
    int cars = 0;
    for (const TrapDetail& trap : traps) {
        for (const int mark : data.GetTrapByIndex(trap.trapIndex)) cars += mark != 0;
    }
    return cars;
}

}  // namespace

void Career::PlayThrough(int lastMission) {
    GoHome();
    const auto& missions = TheData().levelMissionData.listLevelMission;
    // Missions count from 1, so the size itself is still a valid last mission: of 60, number 60
    // passes and 61 fails.
    if (lastMission > std::ssize(missions)) throw PlaytestFailure{fmt::format("there is no mission {}", lastMission)};
    // Only a rising currentLevel or an exception ends this loop. A lost race leaves the same
    // mission to be tried again, with another round of shopping first.
    while (player().currentLevel <= lastMission) {
        GoShopping(playtest);
        StartNextMission();
        GoHome();
    }
}

void Career::GoHome() {
    // The tutorials start the first missions by themselves.
    Settle(playtest, [this] { Race(); });
}

void Career::StartNextMission() {
    Tap(playtest, "UIHome.btnRace");
    Tap(playtest, "UISelectLevel.BtnMission");
    Tap(playtest, "UISelectLevel.btnRace");
    AwaitGo(playtest);
}

void Career::Race() {
    // After a lost race the way home passes the fail and result screens, which count as the race until they are up.
    const auto isRacing = [] {
        const GameController* game = GameController::Instance();
        return game && game->isRace();
    };
    // Waits for either outcome, so a screen that is still on its way up is not mistaken for a race
    // to drive.
    playtest.WaitUntil([&] { return isRacing() || !IsRaceOn(); }, AwaitPatience);
    if (!IsRaceOn()) return;
    AwaitGo(playtest);
    // Both are read before the drive, since winning can change them: Report needs the mission that
    // was raced, and the gold earned is a difference.
    const int mission = player().currentLevel;
    const int gold = player().goldCollected;
    Drive(playtest);

    const GameRaceController& race = GameController::Instance()->raceController;
    // Special levels leave before the count, so they neither use up a try nor reset the tries of
    // the mission in hand.
    if (race.currentMode == ModeOption::Special) return Report(race, mission, player().goldCollected - gold);
    ++tries;
    // The win is tested before the limit, so a win on the eighth try still counts and only an
    // eighth loss throws. The reset comes after Report, which prints the tries.
    if (race.isComplete()) {
        Report(race, mission, player().goldCollected - gold);
        tries = 0;
    } else if (tries == MostTries) {
        throw PlaytestFailure{fmt::format("mission {} was lost {} times", mission, tries)};
    }
}

void Career::Report(const GameRaceController& race, int mission, int earned) const {
    const DataManager& data = race.data;
    const RaceClock& clock = race.clock();
    const std::string purse = fmt::format(R"(car="{}" top_speed={:.0f} earned={} gold={} gems={} level={})",
                                          race.currentCarModel->Name, race.currentCarModel->maxSpeed().value, earned,
                                          player().goldCollected, player().diamondCollected, player().playerLevel);
    if (race.currentMode == ModeOption::Special) return fmt::print("special {}\n", purse);

    // The seconds that near misses buy come on top of the limit, and have no bound.
    const LevelData& row = data.levelDatas[mission - 1];
    // This is the limit without bought seconds, so clock.maxTime less this limit is what was
    // bought. With a limit of 100, a race of 80 s prints left=20%, and one of 110 s, possible on
    // bought time, prints -10%.
    float limit = MissionTimeLimit(row.maxTime, 0, mission);
    for (const auto& stage : data.levelMissionData.listLevelMission[mission - 1].listStage) limit += stage.timeBonus;
    fmt::print("mission={} {} tries={} seconds={:.1f} left={:.0f}% bought_s={:.1f} points={} cars_per_s={:.2f}\n",
               mission, purse, tries, clock.raceTime, 100 * (1 - clock.raceTime / limit), clock.maxTime - limit,
               race.points(), CarsOf(data, row.trapDetail) / clock.raceTime);
}

}  // namespace nm
