#pragma once

#include "engine/scene/component.h"
#include "race/rules/race_clock.h"
#include "race/rules/race_rules.h"
#include "race/steps/race_ending.h"
#include "race/steps/race_pickups.h"
#include "race/steps/race_scoring.h"
#include "race/steps/race_tutor.h"

namespace nm {

class AISpawn;
class CameraController;
class DataManager;
class RaceLink;
class RaceStart;
class RoadSpawn;
class RouteController;
class UIIngameController;
class VehiclePropManager;

// What a race scene's builder hands to its race.
struct RaceStage {
    RoadSpawn& roadSpawn;
    CameraController& cameraController;
    UIIngameController& hud;
    std::string raceScene;  // the map's folder
    ThemeOption theme;
};

// The race itself: its state, its clock and its loop. The classes of race/steps/, which it owns, do the rest.
class GameRaceController : public Component {
public:
    // The road and the cars are given `link` to see the race through.
    GameRaceController(RaceLink& link, const RaceStage& stage);

    DataManager& data;
    RouteController& route;
    const ModeOption currentMode;
    const RaceTuning tuning = RaceTuning::Load();
    RoadSpawn& roadSpawn;
    CameraController& cameraController;
    UIIngameController& hud;
    AISpawn& aISpawn;

    RaceStart& start;
    RaceScoring& scoring;
    RacePickups& pickups;
    RaceTutor& tutor;
    RaceEnding& ending;

    // Null until the start has got to them; the rival stays so outside Event and Dual.
    const CarModel* currentCarModel = nullptr;
    VehiclePropManager* player = nullptr;
    VehiclePropManager* aiPlayer = nullptr;
    int curvedIndex = 0;  // how the rival paces itself

    enum class State { Starting, Racing, Paused, Stopped, Complete };
    // Stopped is after a crash or time-up, from which a revive or bought time leads back.
    State state = State::Starting;
    bool isRace() const { return state == State::Racing; }
    bool isPause() const { return state == State::Paused; }
    bool isComplete() const { return state == State::Complete; }

    bool hasRival() const { return currentMode == ModeOption::Event || currentMode == ModeOption::Dual; }
    // In metres a second.
    float highSpeedConfig() const;
    bool isHighSpeed() const;
    bool isOpposite() const;
    int displayedSpeed() const;  // in dial units

    const RaceClock& clock() const { return clock_; }
    void SetRaceTime(float seconds);
    // A change in the running race is shown.
    void SetMaxTime(float seconds);
    void AddTime(float seconds) { SetMaxTime(clock_.maxTime + seconds); }
    // Metres from the start line.
    float distance() const { return distance_; }
    void SetDistance(float metres);
    float DistanceOf(const VehiclePropManager& car) const;
    // Metres to the finish line; a race with none has road without end.
    float roadLeft() const;
    // Kilometres as the HUD and the quests count them: an Endless run includes its run-up.
    float distanceKM() const;

    void StartGame();
    // Replays the fly-in and the countdown, and starts the clock from zero.
    void GameStartConfig();
    void PauseGame(bool pause);
    void CameraSwitcher();
    void UpdateSpecUI();

    void OnCollisionEvent();
    void CamDestroyAnim(const Vec3& bot, bool isLeft);
    void CamVibrate(const Vec3& forceDir, float vibrationSeconds, float duration);

    // What the rest of the scene asks of the race. Each is described in the class that does it.
    bool isBoosting() const { return pickups.isBoosting(); }
    bool useShield() const { return pickups.isActive(ItemType::SHIELD); }
    bool useMagnet() const { return pickups.isActive(ItemType::MAGNET); }
    void OnTriggerItem(ItemType type, int value, const Vec3& at) { pickups.OnTriggerItem(type, value, at); }

    int points() const { return scoring.scorer.points(); }
    bool useLetter() const { return scoring.useLetter(); }
    void NearMissTrigger(int value, bool isLeft) { scoring.NearMissTrigger(value, isLeft); }
    void DestroyTrigger(const Vec3& at, int value, bool isLeft) { scoring.DestroyTrigger(at, value, isLeft); }
    void EndlessNextPath(int sections) { scoring.EndlessNextPath(sections); }
    void NextLetter() { scoring.NextLetter(); }

    void CheckShowTutorial(const Transform& target, TutorialID id) { tutor.CheckShowTutorial(target, id); }
    void AutoDestroyCar() { tutor.AutoDestroyCar(); }
    void OnFinishTutorial() { tutor.OnFinishTutorial(); }
    void TutorialUseNitro() { tutor.TutorialUseNitro(); }
    void ResetTutorial(TutorialID newId) { tutor.ResetTutorial(newId); }

    void OnDead(int botIndex) { ending.OnDead(botIndex); }
    void OnCrash() { ending.OnCrash(); }
    void OnRevive(bool addTime, bool addforce) { ending.OnRevive(addTime, addforce); }
    void OnAddTime(float seconds) { ending.OnAddTime(seconds); }
    void OnCompleteTrigger() { ending.OnCompleteTrigger(); }
    void SetAIResult() { ending.SetAIResult(); }
    void OnComplete_Event(bool isLose) { ending.OnComplete_Event(isLose); }
    void OnComplete_Dual(bool isCrash) { ending.OnComplete_Dual(isCrash); }
    void CompleteEndless() { ending.CompleteEndless(); }
    void OnLose_Mission() { ending.OnLose_Mission(); }
    void OnExtraTime() { ending.OnExtraTime(); }
    void OnExtraNitro() { ending.OnExtraNitro(); }
    void OnContinueGame() { ending.OnContinueGame(); }

private:
    void FixedUpdate() override;
    void LateUpdate() override;
    void UpdateAiProgress();
    void RecycleRoad();
    // Of the level; 0 in a mode without a finish line.
    float ShareOfLevel(float metres) const;

    RaceClock clock_{currentMode};
    float distance_ = 0;
    float timeShowDistanceProgress = 0;
    bool checkShowDistanceProgress = false;
    bool isDestroyAnim = false;
};

}  // namespace nm
