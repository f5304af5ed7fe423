/*
 * Runs the sequence that lays the road, builds the cars, applies the mode's rules and counts down
 * to the moment the race state becomes Racing. Each stage reads what the one before left in the
 * race: the road must exist before a car is placed on it, the car model must be chosen before the
 * player's car is spawned, and the player's car must stand before a rival is placed relative to
 * it. StartForMode comes before GameStartConfig, which passes the challenge target to the HUD and
 * then starts the countdown.
 */
#include "race/steps/race_start.h"

#include <fmt/core.h>

#include "core/audio/audio_listener_target.h"
#include "core/audio/sound_fx.h"
#include "core/data/data_manager.h"
#include "engine/base/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rehearsal.h"
#include "flow/route_controller.h"
#include "flow/ui_manager.h"
#include "garage/showroom/garage_controler.h"
#include "race/camera/camera_controller.h"
#include "race/game_race_controller.h"
#include "race/hud/ui_ingame_controller.h"
#include "race/placement/ai_spawn.h"
#include "world/vehicles/race_cars.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

// The car's route distance and the start line's add up to this.
constexpr float StartReach = 150;  // metres

// Seconds.
constexpr float LoadingHold = 1;
constexpr float VersusHold = 2;
constexpr float FadeInTime = 0.5f;
constexpr float EventRivalDelay = 2.5f;
constexpr float RivalApproachTime = 5;
constexpr float RivalDropTime = 2;

// The first mission cannot be lost by crashing.
constexpr int FirstMissionRevives = 1000;

constexpr int RivalCurveCount = 3;
constexpr float RollingSpeed = 15;  // m/s
// The rival comes from this many metres behind the player, in steps, and is this far ahead at GO.
constexpr float RivalSetBack = 10;
constexpr float RivalSetBackStep = 5;
constexpr float RivalLead = 4;
constexpr float RivalDropHeight = 20;  // metres

}  // namespace

// The road order's callback captures this object, so the object must stay where it is for as long
// as the road may ask for paths. waypointPrefabs is declared after roadOrder and is not yet built
// when the order is filled in, so the callback must not be called during construction. `link` is
// kept by reference and has to outlive this object.
RaceStart::RaceStart(GameRaceController& race, const RaceLink& link, const RaceStage& stage)
    : race(race),
      link(link),
      roadOrder{.mode = race.currentMode,
                .raceScene = stage.raceScene,
                .theme = stage.theme,
                .oneWay = race.route.raceSetup().isOneWay,
                .distanceFromStartPoint = race.tuning.distanceFromStartPoint,
                .GetNextWaypoint = [this] { return GetNextWaypoint(); }} {}

Sequence RaceStart::StartGame() {
    co_await race.hud.OnResetStatus(race, race.currentMode);
    // While the loading screen is up, and the road is laid.
    LessonsAhead lessons = race.tutor.Ahead();
    race.hud.RehearseLessons(lessons.steps);
    std::vector<std::string> toasts = RaceScoring::Toasts(race.currentMode);
    std::ranges::move(lessons.toasts, std::back_inserter(toasts));
    UIManager::RehearseRaceScreens(race.currentMode, std::move(toasts), lessons.talks);
    co_await race.roadSpawn.StartGame(race.data, roadOrder);
    // Chosen once and kept by pointer. A second call could use up the super car offer or draw a
    // different car, so later steps read currentCarModel instead.
    race.currentCarModel = &GetCarModel();
    co_await WaitEndOfFrame();
    SpawnCarPlayer();
    co_await WaitEndOfFrame();
    co_await race.aISpawn.StartGame();

    race.cameraController.SetCameraFollowOnStart(*race.player);
    race.hud.ClearCached();
    // Physics takes the car over only now, when the road is laid and the traffic's start has
    // finished.
    race.player->m_rigidbody.SetKinematic(false);
    if (race.hasRival()) UIManager::FakePvp();
    co_await WaitSeconds(race.hasRival() ? VersusHold : LoadingHold);
    // The screen would not hear this while it moves.
    while (UIManager::isLoadingAnimating()) co_await NextFrame();
    // What a slow machine could not paint ahead in time is painted behind the loading screen, not in the race; what
    // comes to be queued later waits until the race stops.
    UiRehearsal::FinishThisFrame();
    // The condition may be asked after the race is gone, so it holds a Ref and tests it before
    // use.
    UiRehearsal::HoldWhile([racing = Ref{race}] { return racing && racing->isRace(); });
    UIManager::HideLoading();
    race.cameraController.FadeIn(FadeInTime);

    co_await StartForMode();
    co_await GameStartConfig();
}

WaypointPath RaceStart::GetNextWaypoint() {
    // Counted in each mode and for each request, so in a mission `place` is the path's position
    // along the road, starting from 0. Where OrderedPath gives no index, the path is drawn at
    // random, as in the other modes.
    const size_t place = currentCustomIndex++;
    if (race.currentMode == ModeOption::Mission) {
        const auto path = OrderedPath(race.tuning, race.data.currentMissionIndex(), place, waypointPrefabs.size());
        if (path) return waypointPrefabs[*path];
    }
    return Random::game().Pick(waypointPrefabs);
}

const CarModel& RaceStart::GetCarModel() {
    DataManager& data = race.data;
    // The mode is tested first, so that the super car offer is taken only by a mission and not
    // used up by a race that cannot honour it.
    if (race.currentMode == ModeOption::Mission && race.route.TakeTrySuperCar()) {
        isUseSuperCar = true;
        return PickSuperCar(data.carData, data.CurrentCar());
    }
    if (race.currentMode != ModeOption::Event) return data.CurrentCar();
    return data.currentCarEvent() ? *data.currentCarEvent() : PickEventCar(data.carData);
}

// The model is captured by reference in the dress callback. Pass one that outlives the building of
// the car, never a temporary.
RaceCarOrder RaceStart::OrderFor(const CarModel& model) const {
    const bool isDual = race.currentMode == ModeOption::Dual;
    return {.race = link,
            .road = race.roadSpawn,
            .dataManager = race.data,
            .model = model,
            .nitroScaleSpeed = isDual ? race.tuning.nitroScaleSpeedDual : race.tuning.nitroScaleSpeed,
            .dress = [&model](GameObject& car, const CarVisual& visual) {
                GarageControler::DressForRace(car, visual, model);
            }};
}

void RaceStart::SpawnCarPlayer() {
    // A super car gets a least speed worked out from the road's length and the level's time, so
    // the road must already be laid. Zero is passed for the player's other cars.
    const float leastSpeed =
        isUseSuperCar ? SuperCarSpeed(race.roadSpawn.levelLength, race.data.currentLevel().maxTime) : 0;
    race.player = &SpawnPlayerCar(gameObject(), OrderFor(*race.currentCarModel), leastSpeed);
    race.player->vehicleController.collisionEvent.Connect(race, &GameRaceController::OnCollisionEvent);
    // With distanceFromStartPoint at 100, the car stands at route distance 50. It takes half a
    // lane to the right of the centre line, and a rival takes half a lane to the left, so the two
    // do not overlap.
    Place(*race.player, StartReach - race.tuning.distanceFromStartPoint, race.roadSpawn.xLaneSize / 2);
}

void RaceStart::Place(VehiclePropManager& car, float routeDistance, float x) const {
    const RoutePoint point = race.roadSpawn.GetRoutePoint(routeDistance);
    // The sideways shift is made before the road surface is looked up, so the height is that of
    // the car's own spot and not of the centre line.
    car.transform().SetPrecisePosition(RoadSpawn::GetPhysicPointOnRoad(point.Position + Axis::Right * x, point.UpDir));
    car.transform().SetRotation(point.rotation());
}

Sequence RaceStart::StartForMode() {
    DataManager& data = race.data;
    switch (race.currentMode) {
        case ModeOption::Mission: StartForMissionMode(); break;
        case ModeOption::Special: race.SetMaxTime(data.currentLevelSpec().timePlay); break;
        case ModeOption::Challenge: StartForChallengeMode(); break;
        // Dereferenced without a test: the rival must have been chosen before a race of this mode
        // starts. The same goes for currentAICarEvent below.
        case ModeOption::Dual: SpawnAIPlayer(*data.currentAICar); break;
        case ModeOption::Event:
            race.hud.SetLevelText(fmt::format("Event {}", data.currentLevelEventIndex()));
            // Holds up the countdown as well, since StartGame waits for this whole sequence.
            co_await WaitSeconds(EventRivalDelay);
            SpawnAIPlayer(*data.currentAICarEvent);
            break;
        default: break;
    }
}

void RaceStart::StartForMissionMode() {
    const DataManager& data = race.data;
    race.hud.SetLevelText(fmt::format("Mission {}", data.currentMissionIndex()));
    // The grants add up: on level 1 with the ramming lesson still to come, the player gets 1000 +
    // 1 = 1001 on top of what was there.
    if (data.player.currentLevel == 1) race.ending.reviveFreeCount += FirstMissionRevives;
    if (!data.GetTutorialStatus(TutorialID::DestroyBot)) ++race.ending.reviveFreeCount;

    const float relief =
        Relief(data.levelResultDatas.missionResult.loseTimeout, data.currentLevelCustomConfig().timeOutCount);
    race.SetMaxTime(MissionTimeLimit(data.currentLevel().maxTime, relief, data.player.currentLevel));
}

void RaceStart::StartForChallengeMode() {
    const ChallengeLevelData& level = race.data.currentChallengeLevel();
    race.hud.SetLevelText(fmt::format("Challenge {}", race.data.player.currentLevelChallenge));
    // Set before the race runs, because RaceScoring::Award asks the scorer whether the target is
    // reached, and GameStartConfig hands the same two values to the HUD.
    race.scoring.scorer.challengeType = level.challengeType;
    race.scoring.scorer.challengePointTarget = level.point;
    race.SetMaxTime(level.maxTime);
    race.hud.ShowChallengeInfor(level.challengeType, level.point, level.maxTime);
}

void RaceStart::SpawnAIPlayer(const CarModel& model) {
    DataManager& data = race.data;
    race.curvedIndex = Random::game().Range(0, RivalCurveCount);
    const bool isDual = race.currentMode == ModeOption::Dual;
    // Each mode has its own record, so a winning streak in Dual does not change the speed factor
    // of an Event rival.
    const UserPlayResult& form = isDual ? data.levelResultDatas.dualResult : data.levelResultDatas.eventResult;
    const float extra = isDual ? data.GetAISpeedRandomValue() : data.GetAISpeedEventRandomValue();
    const float factor = RivalSpeedFactor(data.aiGameLevel, race.tuning, form.winStreak(), extra);

    race.aiPlayer = &SpawnRivalCar(gameObject(), OrderFor(model), *race.player, *race.currentCarModel, factor);
    race.hud.ShowRivalTag(race.route.raceSetup().aiFakeInfor, race.aiPlayer->transform());
    if (model.carClass == CarClass::SS) DropFromTheSky(*race.aiPlayer);
    DrawAlongside(*race.aiPlayer);
}

void RaceStart::DropFromTheSky(VehiclePropManager& rival) {
    SoundFX::FlySnd();
    // Only the mesh is moved, in its own local space, while DrawAlongside moves the car itself.
    // The two tweens can therefore run together without overwriting each other.
    Transform& mesh = rival.vehicleStandardInput.meshTransform;
    mesh.SetLocalPosition(Axis::Up * RivalDropHeight);
    Tweens::LocalMove(rival, mesh, Vec3{0}, RivalDropTime).SetEase(Ease::InOutQuad).SetClock(TweenClock::Scaled);
}

// It is carried up the road during the countdown, and let go at GO.
void RaceStart::DrawAlongside(VehiclePropManager& rival) {
    // For a player at 50 m and a draw of 1, the rival starts at 50 - 10 - 5 = 35 m and ends at 50
    // + 15 * 5 + 4 = 129 m. The 75 m are what a car rolling at RollingSpeed covers in the same
    // time.
    const float playerPos = race.player->vehicleStandardInput.realDistanceTravel();
    const float from = playerPos - RivalSetBack - RivalSetBackStep * Random::game().Range(0, 3);
    const float to = playerPos + RollingSpeed * RivalApproachTime + RivalLead;
    const auto carry = [this, &rival](float distance) { Place(rival, distance, -race.roadSpawn.xLaneSize / 2); };
    // Puts the rival in place at once, so that it does not wait at its spawn point for the tween's
    // first step.
    carry(from);
    Tweens::Value(rival, from, to, RivalApproachTime, carry)
        .SetEase(Ease::Linear)
        .SetClock(TweenClock::Step)
        .OnComplete([&rival] {
            // Until here the tween sets the position; from here physics does. The velocity is
            // given along the car's nose, so that it rolls on instead of starting without speed.
            rival.m_rigidbody.SetKinematic(false);
            rival.m_rigidbody.velocity = rival.transform().forward() * RollingSpeed;
        });
}

Sequence RaceStart::GameStartConfig() {
    race.state = GameRaceController::State::Starting;
    co_await race.cameraController.StartGame(link);
    AudioListenerTarget::LookTarget(race.cameraController.transform());

    // Comes before OnStartRace, so that a charge count read by the HUD from then on includes the
    // car's own.
    race.pickups.GrantCarCharges();
    const RaceScorer& scorer = race.scoring.scorer;
    race.hud.OnStartRace(scorer.challengePointTarget, scorer.challengeType);
    race.SetRaceTime(0);
    race.SetDistance(0);
    // Its level, distance and rival are known now.
    UIManager::RehearseIngame();
    co_await race.hud.CountDownAnim();
    // Makes the switch to Racing fall on a physics step, the beat on which pickups and scoring
    // advance.
    co_await WaitFixedUpdate();

    race.cameraController.ResetCameProp();
    race.state = GameRaceController::State::Racing;
    race.UpdateSpecUI();
    if (race.currentMode == ModeOption::Mission) race.tutor.OnMissionStart();
    // Called after the countdown, so that none of the booster's seconds run out before the player
    // can drive.
    race.pickups.CheckCarSpecialFeature();
    co_await race.hud.ShowDescribeMission();
}

}  // namespace nm
