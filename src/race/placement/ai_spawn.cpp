/*
 * Level rows become cars, pickups and queued letter places on the route. StartGame picks the
 * vehicles and then lays either the whole row or the first three parts. In the parted modes a
 * trigger on the road leads to SpawnNextPathEndLess, which moves the trigger on and lays one more
 * part at currentSpawnPos. Rows give positions in their own units, and RouteDistance turns these
 * into distances along the route. Cars come from the traffic pool or are built, and pickups are
 * left to the item manager.
 */
#include "race/placement/ai_spawn.h"

#include "core/data/data_manager.h"
#include "engine/base/random.h"
#include "race/game_race_controller.h"
#include "race/placement/item_manager.h"
#include "race/placement/road_triggers.h"
#include "race/tutorials/tutorial_trigger.h"
#include "world/road/road_spawn.h"
#include "world/vehicles/traffic/ai_controller.h"
#include "world/vehicles/traffic/ai_manager.h"
#include "world/vehicles/vehicle_prop_manager.h"

namespace nm {
namespace {

// Despite the name, this holds for all the parted modes. Parts 0, 1 and 2 are laid at the start,
// and passing the end of the first lays part 3.
constexpr int EndlessLevelStartMax = 3;
// Group 1 must exist in the tables: PickPart reads it with at(), which throws if it is absent.
constexpr int FallbackDifficulty = 1;

// Where a tutorial's trigger stands, along its car.
constexpr float TutorialTriggerZ = -0.4f;      // metres along the car
constexpr float RearmedTriggerZ = -20;         // metres along the car
// Each z is in the car's own frame. Cars going the player's way are met from behind, hence minus
// 20, while an oncoming car faces the player, hence plus 10.
constexpr float RearmedOncomingTriggerZ = 10;  // metres along the car

template <class Part>
const Part& PickPart(const std::map<int, std::vector<Part>>& groups, int difficulty) {
    const auto group = groups.find(difficulty);
    return Random::game().Pick(group != groups.end() ? group->second : groups.at(FallbackDifficulty));
}

}  // namespace

// In the initialisers `race` is the parameter. The member of that name is declared after both
// managers and so is set after them.
AISpawn::AISpawn(GameRaceController& race, RaceLink& link)
    : aiManager(gameObject().CreateChild("Traffic").AddComponent<AIManager>(race.data.gameConfig, link)),
      itemManager(gameObject().CreateChild("Pickups").AddComponent<ItemManager>(race)),
      race(race) {}

bool AISpawn::isParted() const {
    return race.currentMode != ModeOption::Mission && race.currentMode != ModeOption::Special;
}

// The order matters: lane sizes, the tutorial flag and the vehicle lists are all read by
// SpawnCarAI, and the letter object must exist before a letter can be shown.
Sequence AISpawn::StartGame() {
    DataManager& data = race.data;
    const bool isMission = race.currentMode == ModeOption::Mission;
    if (isMission && data.DebugMode) co_await data.LoadLevelDataMission();

    aiManager.xLaneSize = race.roadSpawn.xLaneSize;
    aiManager.laneTotal = race.roadSpawn.roadLane;
    aiManager.ClearCached();
    useTutorial = race.tutor.mayTeachRamming();
    ChooseVehicles();
    itemManager.StartGame();
    SpawnCarAI();
    // Stocked after the first parts are laid, as those take cars from the pool and would use up
    // the spares.
    if (isParted()) StockPool();

    co_await WaitEndOfFrame();
    co_await aiManager.StartGame(race.player->vehicleController);
}

void AISpawn::BotUpdate(bool isRace, bool canScaleSpeed) {
    aiManager.BotUpdate(isRace, canScaleSpeed);
}

// The lists hold pointers into the data manager's rows, so those rows must stay in place for as
// long as this object picks from them.
void AISpawn::ChooseVehicles() {
    const bool isEvent = race.currentMode == ModeOption::Event;
    aiTypeList = isEvent ? &race.data.aiEventTypeList : &race.data.aiTypeList;
    for (const AIData& vehicle : race.data.aiData.listAI) {
        // Comparing the two flags keeps event bots for event races and the other bots for the
        // other modes.
        if ((vehicle.botId == BotId::Event) == isEvent) aiPrefabs.push_back(&vehicle);
    }
}

// With one of every vehicle parked, no mesh is left to be made in the middle of the race.
void AISpawn::StockPool() {
    for (const AIData* vehicle : aiPrefabs) {
        AIController& car = BuildCar(*vehicle);
        // BuildCar leaves the type unset, and TakeCar asks the pool by type.
        car.SetBotType(vehicle->botType);
        aiManager.Park(car);
    }
}

void AISpawn::SpawnCarAI() {
    if (race.currentMode == ModeOption::Mission) return MissionExecuteSpawn();
    if (race.currentMode == ModeOption::Special) {
        PlaceTraps(race.data.currentLevelSpec().trapDetail);
        return PlaceItems(race.data.currentLevelSpec().ItemDetail);
    }
    for (int i = 0; i < EndlessLevelStartMax; ++i) SpawnPart();
    // The trigger comes after the parts because its place depends on pathTriggerDistance, which
    // the first EndPart sets.
    triggerSpawn = &gameObject().CreateChild("End of part").AddComponent<EndPathTrigger>(*this);
    PlaceEndPathTrigger();
}

void AISpawn::MissionExecuteSpawn() {
    const DataManager& data = race.data;
    // This must be set before anything is placed, since RouteDistance applies it to cars and items
    // alike.
    extraDistance = Relief(data.levelResultDatas.missionResult.loseCrash, data.currentLevelCustomConfig().crashCount);
    PlaceTraps(data.currentLevel().trapDetail);
    PlaceItems(data.currentLevel().ItemDetail);
}

void AISpawn::SpawnPart() {
    switch (race.currentMode) {
        case ModeOption::Challenge: return PartExecuteSpawn(race.data.currentChallengeLevel());
        case ModeOption::Event: return PartExecuteSpawn(race.data.currentLevelEvent());
        case ModeOption::Dual: return PartExecuteSpawn(race.data.currentLevelDual());
        default: return EndLessExecuteSpawn();
    }
}

// Each part takes its difficulty from the ramp, and from the group count once the ramp has run
// out. With a ramp of 1, 1, 2 and five groups, parts 0 to 2 get 1, 1, 2 and later ones get 4. A
// difficulty with no group falls back to group 1.
void AISpawn::EndLessExecuteSpawn() {
    const auto& groups = race.data.levelEndlessDatas;
    const std::vector<int>& ramp = race.data.gameConfig.currentEndlessDiffList;
    const int hardest = static_cast<int>(groups.size()) - 1;
    const LevelDataEndless& part =
        PickPart(groups, currentEndlessDiff < ramp.size() ? ramp[currentEndlessDiff] : hardest);

    PlaceTraps(part.trapDetail);
    PlaceItems(part.ItemDetail);
    if (race.useLetter()) {
        for (const WordItemDetail& place : part.wordPosDetail) {
            // Stored with the part's start added, because currentSpawnPos will have moved on by
            // the time PlaceLetter reads it.
            wordItemDetails.push_back({currentSpawnPos + place.itemPosition, place.itemLane});
        }
    }
    EndPart(part.length);
}

void AISpawn::PartExecuteSpawn(const PartedLevelData& level) {
    const std::vector<int>& ramp = level.partList;
    // Past its end the list stays at its last entry: with 1, 2, 3, part 5 gets difficulty 3. The
    // empty case is tested first, for size() - 1 would wrap round to a huge index.
    const int difficulty = ramp.empty() ? FallbackDifficulty : ramp[std::min(currentEndlessDiff, ramp.size() - 1)];
    const ChallengePartData& part = PickPart(race.data.challengePartDataList, difficulty);
    PlaceTraps(part.trapDetail);
    EndPart(part.length);
}

// Call this after the part's contents are placed, as they are offset by currentSpawnPos. Zero in
// pathTriggerDistance means not yet set, so just the first part's length is kept.
void AISpawn::EndPart(int length) {
    if (pathTriggerDistance == 0) pathTriggerDistance = length;
    currentSpawnPos += length;
    ++currentEndlessDiff;
}

// The count starts at 1 and is raised first, so with a first part of 200 units the trigger goes
// from 200 to 400, and an Endless race is told 2.
void AISpawn::SpawnNextPathEndLess() {
    ++pathTriggerCount;
    if (!triggerSpawn) return;
    PlaceEndPathTrigger();
    if (race.currentMode == ModeOption::Endless) race.EndlessNextPath(pathTriggerCount);
    SpawnPart();
}

void AISpawn::PlaceEndPathTrigger() {
    const float distance = aiManager.zBotSize() * pathTriggerDistance * pathTriggerCount;
    triggerSpawn->MoveTo(race.roadSpawn.GetRoutePoint(distance).Position);
}

void AISpawn::PlaceTraps(const std::vector<TrapDetail>& traps) {
    for (const TrapDetail& trap : traps) {
        const LevelTables::Trap marks = race.data.GetTrapByIndex(trap.trapIndex);
        for (int lane = 0; lane < LevelTables::LaneCount; ++lane) {
            // A zero mark leaves the lane empty. One trap can thus put cars side by side at the
            // same position.
            if (marks[lane] != 0) CreateCar(lane, currentSpawnPos + trap.trapPosition, trap.TypeInLane(lane));
        }
    }
}

void AISpawn::PlaceItems(const std::vector<ItemDetail>& items) {
    for (const ItemDetail& item : items) CreateItem(item.itemLane, currentSpawnPos + item.itemPosition, item.type());
}

float AISpawn::RouteDistance(float position) const {
    return race.tuning.distanceFromStartPoint + position * aiManager.zBotSize() * (1 + extraDistance);
}

void AISpawn::CreateCar(int lane, int position, BotType type) {
    const RoadSpawn& road = race.roadSpawn;
    // On a two-way road of four lanes, lanes 2 and 3 are oncoming. This is settled before a Turn
    // car swaps 0 with 1 or 2 with 3.
    const bool oncoming = !road.oneWay && lane >= road.roadLane / 2;
    // It starts in the other lane of its pair, and changes into this one.
    if (type == BotType::Turn) lane ^= 1;
    // It will have driven this far when the player meets it at its trap.
    const float lead = std::min(aiManager.deltaSpeed() * position, aiManager.deltaActive());
    // With a deltaSpeed of 0.2 and a deltaActive of 30, position 100 gives a lead of 20: the car
    // starts at 80, or at 120 if oncoming. Position 200 would give 40 and is held to 30.
    const float distance = RouteDistance(position + (oncoming ? lead : -lead));
    // Lanes 0 to 3 lie at 1.5, 0.5, -0.5 and -1.5 lane widths from the centre line.
    const float x = road.xLaneSize * (1.5f - lane);

    AIController& car = TakeCar(type);
    const RoutePoint point = road.GetRoutePoint(distance);
    car.transform().SetPosition(point.Position + Axis::Right * x);
    car.transform().SetRotation(LookRotation(oncoming ? -point.Direction : point.Direction, point.UpDir));
    car.botIndex = position;
    car.StartGame(race.player->vehicleStandardInput, road, distance, x);
    car.laneIndex = lane;
    car.isReverse = oncoming;
    car.factorForCarSpecial = race.data.CurrentCar().FeatureValue(SpecialFeaturesType::EasyOverTake, 1);
    car.UseFakeLight(road.lightOn);
    car.UseFakeShadow(road.shadowLong);
    car.SetBotType(type);
    if (!aiManager.useScaleAiSpeed()) car.SetSpeed(aiManager.aiSpeed);
    aiManager.AddMember(lane, car);
    if (useTutorial && lane <= 1 && !oncoming) AddTutorialTrigger(car);
    // Activated last, when its place, type and lane are all set.
    car.SetActive(true);
}

AIController& AISpawn::TakeCar(BotType type) {
    if (AIController* parked = isParted() ? aiManager.GetFromPool(type) : nullptr) return *parked;
    const auto ofType = aiTypeList->find(type);
    // Turn is a manoeuvre that any vehicle may do in a race laid whole. In a parted race it is
    // looked up like other types, and a type without a list of its own draws from all vehicles.
    const bool anyWillDo = type == BotType::Random || (type == BotType::Turn && !isParted());
    return BuildCar(*Random::game().Pick(anyWillDo || ofType == aiTypeList->end() ? aiPrefabs : ofType->second));
}

// The sensor is added at building and not in CreateCar, so a car reused from the pool does not
// gain a second one.
AIController& AISpawn::BuildCar(const AIData& vehicle) {
    AIController& car = aiManager.SpawnVehicle(vehicle);
    // Under the looks, so that it is off while the car is parked out of sight.
    car.visual.root->CreateChild("Near-miss sensor").AddComponent<HitCheckForBot>(car, race.tuning.nearMissGap);
    return car;
}

void AISpawn::AddTutorialTrigger(AIController& car) {
    auto& trigger = car.visual.root->CreateChild("Tutorial trigger").AddComponent<TutorialTrigger>();
    trigger.transform().SetLocalPosition(Axis::Forward * TutorialTriggerZ);
    trigger.SetTarget(car, TutorialID::DestroyBot);
    tutorialTriggerList.emplace_back(trigger);
}

void AISpawn::ResetTutorial(TutorialID newId) {
    for (const Ref<TutorialTrigger>& trigger : tutorialTriggerList) {
        // A trigger may have gone since it was listed, so each reference is tested before use.
        if (!trigger) continue;
        trigger->ResetID(newId);
        const float z = trigger->GetBotReverse() ? RearmedOncomingTriggerZ : RearmedTriggerZ;
        trigger->transform().SetLocalPosition(Axis::Forward * z);
    }
}

Vec2 AISpawn::GetOffsetPos(int itemLane, int position) const {
    // Item lanes start at 1, so 2.5 here gives lane 1 the same offset, 1.5 widths, as traffic lane
    // 0.
    return {race.roadSpawn.xLaneSize * (2.5f - itemLane), RouteDistance(position)};
}

void AISpawn::CreateItem(int lane, int position, ItemType type) {
    const Vec2 place = GetOffsetPos(lane, position);
    itemManager.Place(type, place.x, place.y);
}

// Places are used up in the order the parts queued them. Only Endless parts with letters in use
// fill the queue, so elsewhere this answers nothing.
std::optional<float> AISpawn::PlaceLetter(char letter) {
    if (wordItemDetails.empty()) return std::nullopt;
    const Vec2 place = GetOffsetPos(wordItemDetails.front().itemLane, wordItemDetails.front().itemPosition);
    wordItemDetails.pop_front();
    itemManager.ActiveLetterFX(place.x, place.y, letter);
    return place.y;
}

}  // namespace nm
