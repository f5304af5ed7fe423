#pragma once

#include <deque>
#include <map>
#include <optional>

#include "core/data/levels/level_rows.h"
#include "engine/scene/component.h"

namespace nm {

class AIController;
class AIManager;
class EndPathTrigger;
class GameRaceController;
class ItemManager;
class RaceLink;
class TutorialTrigger;
struct AIData;

// Turns the level rows into traffic, pickups and letters. A Mission or Special row is placed whole at the start; the
// other modes are built of parts, each placed as the player leaves an earlier one. Positions are in row units.
class AISpawn : public Component {
public:
    AISpawn(GameRaceController& race, RaceLink& link);

    AIManager& aiManager;
    ItemManager& itemManager;

    // Once the road and the player's car are there.
    Sequence StartGame();
    void BotUpdate(bool isRace, bool canScaleSpeed);
    void SpawnNextPathEndLess();

    // Traffic lanes count from 0 and item lanes from 1, both from the right.
    void CreateCar(int lane, int position, BotType type);
    void CreateItem(int lane, int position, ItemType type);
    // The offset from the centre line, and the route distance.
    Vec2 GetOffsetPos(int itemLane, int position) const;
    // Answers its route distance; nothing, and places none, while no place is queued.
    std::optional<float> PlaceLetter(char letter);

    void ResetTutorial(TutorialID newId);

private:
    using Vehicles = std::vector<const AIData*>;

    bool isParted() const;
    void SpawnCarAI();
    void MissionExecuteSpawn();
    void EndLessExecuteSpawn();
    void PartExecuteSpawn(const PartedLevelData& level);
    void SpawnPart();
    void EndPart(int length);
    void PlaceTraps(const std::vector<TrapDetail>& traps);
    void PlaceItems(const std::vector<ItemDetail>& items);
    void PlaceEndPathTrigger();

    void ChooseVehicles();
    void StockPool();
    AIController& TakeCar(BotType type);
    AIController& BuildCar(const AIData& vehicle);
    void AddTutorialTrigger(AIController& car);
    float RouteDistance(float position) const;

    GameRaceController& race;
    Vehicles aiPrefabs;  // all that this race may use
    const std::map<BotType, Vehicles>* aiTypeList = nullptr;
    float extraDistance = 0;  // the share by which an eased mission spreads its traffic

    size_t currentEndlessDiff = 0;  // the next part
    int currentSpawnPos = 0;        // where it begins
    int pathTriggerDistance = 0;    // the length of the first
    int pathTriggerCount = 1;
    EndPathTrigger* triggerSpawn = nullptr;
    std::deque<WordItemDetail> wordItemDetails;

    bool useTutorial = false;
    std::vector<Ref<TutorialTrigger>> tutorialTriggerList;
};

}  // namespace nm
