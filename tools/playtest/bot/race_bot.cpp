/*
 * Plays a race through key, tilt and touch input, as a person would. The free function Drive calls
 * RaceBot::Act once before each frame. Act looks at the road, takes a new line from the planner
 * every few frames and turns it into held keys, and now and then answers talks and tutorials. The
 * bot remembers which keys it holds, posts only changes and lets go of everything when the race is
 * over or the bot is destroyed.
 */
#include "playtest/bot/race_bot.h"

#include "core/data/data_manager.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/scene/animator.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rect_transform.h"
#include "flow/route_controller.h"
#include "playtest/screen_driver.h"
#include "race/game_controller.h"
#include "race/game_race_controller.h"
#include "race/hud/ui_ingame_controller.h"
#include "world/road/road_spawn.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

constexpr int FramesPerPlan = 3;
constexpr int FramesPerGlance = 20;  // at talks and tutorials
constexpr int Finger = 1;

constexpr float SteeringSlack = 0.2f;
// Seconds before an impact.
constexpr float BrakeTime = 1.6f;
constexpr float EscapeByNitroTime = 0.9f;
// Taken off the remaining nitro, so that the bot does not plan to ram a car just as the boost runs
// out.
constexpr float NitroMargin = 0.4f;
constexpr float TimeToSpare = 1.5f;

// A side swipe begins this many seconds before the two cars' middles are level, from no further than this.
constexpr float SwipeLead = 0.13f;
constexpr float SwipeGap = 1.2f;

constexpr float EndlessStamina = 180;
constexpr float LongestRace = 900;

// Every challenge but the high-risk one; there the bot neither swipes cars nor spends nitro for
// the sake of hitting them.
bool HuntsCars(const GameRaceController& race) {
    return race.currentMode == ModeOption::Challenge && race.scoring.scorer.challengeType != ChallengeType::HighRisk;
}

void TapIfThere(const std::string& path) {
    // Also ensures that there is an element to dereference on the next line.
    if (!CanTap(path)) return;
    const Vec2 point = UiInspection::ScreenPointOf(*FindElement(path));
    Input::PostTouch(Finger, Touch::Phase::Began, point);
    Input::PostTouch(Finger, Touch::Phase::Ended, point);
}

}  // namespace

// A key left down would go on acting after the bot is gone.
RaceBot::~RaceBot() {
    LetGo();
}

void RaceBot::Hold(Key key, bool down) {
    // Posts only when the key really changes: insert and erase tell whether it was held before.
    if (down ? held.insert(key).second : held.erase(key) > 0) Input::PostKey(key, down);
}

void RaceBot::LetGo() {
    while (!held.empty()) Hold(*held.begin(), false);
    if (std::exchange(tilting, false)) Input::PostTilt(std::nullopt);
}

void RaceBot::Steer(float direction) {
    // Tilt takes the direction as a value; with keys, a direction of 0 releases both sides.
    if (TheData().player.controlVihecle == ControlVihecle::TiltSteering) {
        tilting = true;
        return Input::PostTilt(direction);
    }
    Hold(Key::Left, direction < 0);
    Hold(Key::Right, direction > 0);
}

void RaceBot::Act() {
    const GameController* game = GameController::Instance();
    if (!game || !game->isRace()) return LetGo();
    ++frame;
    // Nothing is driven while time stands still, but questions are still answered, as a tutorial
    // may have stopped the clock.
    if (Time::scale() > 0) Drive(game->raceController);
    if (frame % FramesPerGlance == 0) Answer(game->raceController);
}

void RaceBot::Answer(const GameRaceController& race) {
    if (IsAtRest("PopIntroGame")) TapIfThere("PopIntroGame.btnSkip");
    if (!race.hud.isUseTutorial()) return;
    TapIfThere("UIIngame.handFocus");
    if (const RectTransform* phone = FindElement("UIIngame.phone")) {
        // Copies the tilt that the phone on the screen is showing.
        Steer(phone->GetComponent<Animator>()->state() == "tiltLeft" ? -1 : 1);
    }
}

void RaceBot::Drive(const GameRaceController& race) {
    sight.Look(race);
    // The counter is raised before this, so the very first frame already makes a plan.
    if (frame % FramesPerPlan == 1) {
        const float rammingTime = race.pickups.nitroTimeLeft() - NitroMargin;
        line = planner.Plan(sight, {.nearMisses = race.isHighSpeed(), .rammingTime = rammingTime});
    }

    const float aim = reckless ? NearestCarX() : line.x;
    // Measured from where the car will be once its steering answers, or it would swing past its
    // aim.
    const float miss = aim - (sight.x + sight.sideSpeed * LinePlanner::SteeringLag);
    const float swipe = HuntsCars(race) && race.isHighSpeed() ? SideToSwipe() : 0;
    // A swipe goes before the planned line. Within the slack the bot steers straight, which keeps
    // it from twitching left and right.
    Steer(swipe != 0 ? swipe : std::abs(miss) > SteeringSlack ? Sign(miss) : 0);

    // Braking stops at half of high speed, so the bot never brings itself to a standstill behind
    // traffic.
    const bool brakes =
        !reckless && line.impact && *line.impact < BrakeTime && sight.speed > race.highSpeedConfig() / 2;
    Hold(Key::Up, !brakes);
    Hold(Key::Down, brakes);
    // Held for one frame at a time: if Shift is down it is released, so that the next wish is a
    // new press.
    Hold(Key::Shift, !held.contains(Key::Shift) && !reckless && WantsNitro(race));
}

float RaceBot::SideToSwipe() const {
    for (const RoadSight::Vehicle& other : sight.vehicles) {
        // At a closing speed of 20 the swipe begins when the middles are 20 * 0.13 = 2.6 m apart,
        // and it is given up once the other car is half its length behind.
        const bool level = other.ahead < (sight.speed - other.speed) * SwipeLead && other.ahead > -other.halfLength;
        const float gap = std::max(other.left - sight.x, sight.x - other.right) - sight.halfWidth;
        // Oncoming cars have a negative speed and are left alone.
        if (level && other.speed >= 0 && gap < SwipeGap) return Sign(other.left - sight.x);
    }
    return 0;
}

float RaceBot::NearestCarX() const {
    const RoadSight::Vehicle* nearest = nullptr;
    for (const RoadSight::Vehicle& other : sight.vehicles) {
        if (other.ahead > 0 && (!nearest || other.ahead < nearest->ahead)) nearest = &other;
    }
    // With no car ahead the aim is the bot's own position, so it drives straight on.
    return nearest ? (nearest->left + nearest->right) / 2 : sight.x;
}

bool RaceBot::WantsNitro(const GameRaceController& race) const {
    if (race.isBoosting() || race.pickups.nitroCharges() <= 0) return false;
    // Comes before the test for high speed: a boost is also the way out of a crash that is too
    // close to avoid.
    if (line.impact && *line.impact < EscapeByNitroTime) return true;
    if (!race.isHighSpeed()) return false;
    // Against a rival, nitro is spent only while behind.
    if (race.aiPlayer) return race.DistanceOf(*race.aiPlayer) > race.distance();
    if (race.currentMode != ModeOption::Mission) return HuntsCars(race);
    const float topSpeed = race.player->vehicleController.maxSpeedOrigin;
    // With 1000 m left and a top speed of 50 the race needs 20 s more, so nitro is used once fewer
    // than 21.5 s remain.
    return (race.roadSpawn.levelLength - race.distance()) / topSpeed > race.clock().timeRemain() - TimeToSpare;
}

bool IsRaceOn() {
    const RouteController* route = RouteController::Instance();
    if (!route || !route->isOnRace) return false;
    if (const GameController* game = GameController::Instance(); game && game->isRace()) return true;
    // With no race scene yet, the race still counts as on until one of these screens has come to
    // rest, so the bot waits through loading.
    return std::ranges::none_of(std::array{"UIComplete", "UIEventResult", "UILose", "UISetting"}, IsAtRest);
}

void Drive(Playtest& playtest, std::optional<float> seconds) {
    if (Application::inBackground()) throw PlaytestFailure{"the game is in the background"};
    RaceBot bot;
    const int frames = RoundToInt(seconds.value_or(LongestRace) / Engine::FrameLength);
    for (int frame = 0; frame < frames && IsRaceOn(); ++frame) {
        const bool isEndless = TheRoute().raceSetup().currentMode == ModeOption::Endless;
        // An endless race might never end by itself, so after three minutes the bot aims at cars.
        // With a set duration it never does.
        bot.reckless = !seconds && isEndless && frame * Engine::FrameLength > EndlessStamina;
        bot.Act();
        playtest.Step();
    }
    // Only a drive without a set duration has to see the race end; it gets 900 s for that.
    if (!seconds && IsRaceOn()) throw PlaytestFailure{"the race does not end"};
}

void AwaitGo(Playtest& playtest) {
    const auto isRace = [] {
        const GameController* game = GameController::Instance();
        return game && game->isRace();
    };
    if (!playtest.WaitUntil(isRace, AwaitPatience)) throw PlaytestFailure{"the race did not start"};
}

}  // namespace nm
