#pragma once

#include "core/data/game_enums.h"
#include "engine/scene/component.h"

namespace nm {

class GameRaceController;
class ItemTrigger;
class LetterItemTrigger;

// Owns a race's pickups, those on the road and those waiting to be used again, and the one letter of the word hunt.
class ItemManager : public Component {
public:
    explicit ItemManager(GameRaceController& race) : race(race) {}

    // In an Endless race, makes the letter.
    void StartGame();

    // `x` is from the centre line, and `curvedPos` a route distance.
    void Place(ItemType type, float x, float curvedPos);
    // Takes a pickup off the road. With `isUse`, it is the player's.
    void OnTriggerItem(ItemTrigger& item, bool isUse);
    void ActiveLetterFX(float x, float curvedPos, char letter);
    void DeActiveLetterFX();

    const std::vector<ItemTrigger*>& onRoad() const { return placed; }
    // Null outside Endless.
    const LetterItemTrigger* letter() const { return letterItemTrigger; }

private:
    void FixedUpdate() override;
    ItemTrigger& Build(ItemType type);
    ItemTrigger* GetItemFromPool(ItemType type);
    void PushToPool(ItemTrigger& item) { itemPool.push_back(&item); }

    GameRaceController& race;
    std::vector<ItemTrigger*> placed;
    std::vector<ItemTrigger*> itemPool;
    LetterItemTrigger* letterItemTrigger = nullptr;
};

}  // namespace nm
