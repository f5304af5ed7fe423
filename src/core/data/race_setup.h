#pragma once

#include <string>

#include "core/data/game_enums.h"
#include "engine/ui/sprite.h"

namespace nm {

struct CarModel;
struct LevelMissionData;

// The modes that can be raced; the others are only buttons.
constexpr bool IsRaceMode(ModeOption mode) {
    return mode >= ModeOption::Mission && mode <= ModeOption::Dual;
}

// The made-up rival of an Event or Dual race.
struct FakeInfor {
    std::string aiPlayerName;
    Sprite aiPlayerFlag;
    int aiPlayerLevel = 1;
    Sprite aiPlayerAvatar;
    float aiPlayerPower = 0;
    float aiPlayerCurrentExp = 0;
    float aiPlayerTargetExp = 1;
};

// The race being set up or played. The set-up screens fill it in, and the race and its result screens read it.
struct RaceSetup {
    static constexpr int FirstRevivePrice = 5;

    ModeOption currentMode = ModeOption::Mission;
    MapOption currentMap = MapOption::Desert;
    ThemeOption currentTheme = ThemeOption::Day;
    bool isOneWay = false;
    bool isTrySuperCar = false;  // the next race lends the super car
    bool isNextLevel = false;    // the player asked for the mission after the one just won

    int currentValueBetDual = 5000;
    int currentNumberOpponentsDual = 1;
    float valueBonusIncomeEndless = 0;  // percent
    FakeInfor aiFakeInfor;

    int PriceGemInLose = FirstRevivePrice;
    int TimeReviveFree = 0;                // free revives left
    const CarModel* playingCar = nullptr;  // of the race that ended last

    // The scene to load, and the folder of its road pieces: "_forest_night" and "_forest".
    std::string raceScene() const;
    std::string currentRaceScene() const;
    // The player's car in the coming race: the one chosen for an Event, else the garage's.
    const CarModel& racingCar() const;
    // The car of the race that ended last, for analytics: 1 before any.
    int playingCarID() const;

    // Draws a map and a theme.
    void RandomLevel();
    // A Dual is one-way on the toss of a coin, and always against more than one rival.
    void DrawDualWay();
    // The road of a mission: its map, its weather and its traffic.
    void UseMissionRoad(const LevelMissionData& mission);
    void PickNewFakePlayer();

    // The revives of a new race: the car's free ones, and the first price in gems.
    void StartRevives(int freeRevives);
    void UseFreeRevive();
    // After a revive paid in gems.
    void RaiseRevivePrice();
};

}  // namespace nm
