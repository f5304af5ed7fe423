/*
 * Keeps each lane's traffic in a list by route distance, with a car's nextBot pointing at the one
 * it follows, and sets the speed they share. TakeOut is the common way out of a lane and relinks
 * the cars that stay. Removed cars wait in a pool for GetFromPool, or are destroyed when it is
 * full. StartGame has to run before a racing BotUpdate that scales speed, because it sets the
 * player read there.
 */
#include "world/vehicles/traffic/ai_manager.h"

#include "core/data/catalogues/ai_datas.h"
#include "engine/base/random.h"
#include "world/vehicles/traffic/ai_controller.h"
#include "world/vehicles/vehicle_controller.h"

namespace nm {

AIManager::AIManager(const GameConfig& config, RaceLink& race) : config(config), race(race) {}

AIController& AIManager::SpawnVehicle(const AIData& vehicle) {
    GameObject& object = gameObject().CreateChild(vehicle.name);
    object.SetActive(false);
    TrafficVisual visual = BuildTrafficVehicle(object, vehicle.model);
    visual.bodyRenderer->SetColor(Random::looks().Pick(visual.colors));
    return object.AddComponent<AIController>(std::move(visual), *this, race);
}

AIController* AIManager::GetFromPool(BotType botType) {
    const auto found = std::ranges::find(aiPooling, botType, &AIController::botType);
    if (found == aiPooling.end()) return nullptr;
    AIController* car = *found;
    aiPooling.erase(found);
    return car;
}

void AIManager::AddMember(int lane, AIController& car) {
    Lane& cars = aiControllers[lane];
    if (!cars.empty()) {
        // Oncoming cars drive towards lower distances, so the new farthest car follows the
        // previous last one; otherwise the previous last one follows it.
        if (car.isReverse) {
            car.nextBot = cars.back();
        } else {
            cars.back()->nextBot = car;
        }
    }
    cars.push_back(&car);
}

bool AIManager::TakeOut(int lane, AIController& car) {
    const auto found = aiControllers.find(lane);
    if (found == aiControllers.end() || std::erase(found->second, &car) == 0) return false;
    UpdateLaneTarget(found->second, car.isReverse);
    return true;
}

void AIManager::RemoveMember(int lane, AIController& car) {
    if (TakeOut(lane, car)) Park(car);
}

void AIManager::Park(AIController& car) {
    if (aiPooling.size() < maxPoolCount) {
        aiPooling.push_back(&car);
    } else {
        car.gameObject().Destroy();
    }
}

void AIManager::UpdateList(int oldLane, int newLane, AIController& car) {
    // A car that oldLane does not hold does not join newLane either.
    if (!TakeOut(oldLane, car)) return;
    aiControllers[newLane].push_back(&car);
    SortAndLink(aiControllers[newLane]);
}

void AIManager::UpdateLaneTarget(const Lane& cars, bool isReverse) {
    const int count = static_cast<int>(cars.size());
    for (int i = 0; i < count; ++i) {
        // Of three cars, the last looks for index 3 and gets null; in a reverse lane the first
        // looks for -1 and gets null.
        const int ahead = isReverse ? i - 1 : i + 1;
        cars[i]->nextBot = ahead >= 0 && ahead < count ? cars[ahead] : nullptr;
    }
}

void AIManager::SortAndLink(Lane& cars) {
    std::ranges::stable_sort(cars, {}, &AIController::distanceTravel);
    if (!cars.empty()) UpdateLaneTarget(cars, cars.front()->isReverse);
}

Sequence AIManager::StartGame(const VehicleController& playerVehicle) {
    for (int lane = 0; lane < laneTotal; ++lane) SortAndLink(aiControllers[lane]);
    player = playerVehicle;
    co_await NextFrame();
}

void AIManager::BotUpdate(bool racing, bool canScaleSpeed) {
    isRace = racing;
    if (!racing) return;
    const bool keepsPace = useScaleAiSpeed() && canScaleSpeed;
    // With the default minimum, a player at 10 m/s counts as 25, so traffic never slows to a crawl
    // with them.
    aiSpeedDynamic = keepsPace ? deltaSpeed() * std::max(player->speed(), minAiSpeed) : aiSpeed;
}

}  // namespace nm
