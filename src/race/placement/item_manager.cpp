/*
 * Pickups circulate between the placed list and the pool. Place reuses or builds one, FixedUpdate
 * steps those on the road, and OnTriggerItem returns each to the pool, whether it was taken or
 * left behind.
 */
#include "race/placement/item_manager.h"

#include "race/game_race_controller.h"
#include "race/placement/item_trigger.h"

namespace nm {

void ItemManager::StartGame() {
    if (race.currentMode != ModeOption::Endless) return;
    GameObject& letter = gameObject().CreateChild("Letter");
    letter.SetActive(false);
    letterItemTrigger = &letter.AddComponent<LetterItemTrigger>(race);
}

ItemTrigger& ItemManager::Build(ItemType type) {
    GameObject& object = gameObject().CreateChild("Pickup");
    object.SetActive(false);
    return object.AddComponent<ItemTrigger>(*this, race, type);
}

ItemTrigger* ItemManager::GetItemFromPool(ItemType type) {
    const auto found = std::ranges::find(itemPool, type, &ItemTrigger::type);
    if (found == itemPool.end()) return nullptr;
    ItemTrigger* item = *found;
    itemPool.erase(found);
    return item;
}

void ItemManager::Place(ItemType type, float x, float curvedPos) {
    // This relies on the enum's order: types outside GOLD to GIFTBOX are ignored without a word.
    if (type < ItemType::GOLD || type > ItemType::GIFTBOX) return;
    ItemTrigger* item = GetItemFromPool(type);
    if (!item) item = &Build(type);
    placed.push_back(item);
    item->SetStart(x, curvedPos);
}

void ItemManager::FixedUpdate() {
    if (!race.isRace()) return;
    // Backwards, for one that has been left behind takes itself off the list.
    for (size_t i = placed.size(); i-- > 0;) placed[i]->Step();
}

// The item is hidden, unlisted and pooled before the race hears of it, so the race's handler may
// place items freely. Its position is still the one where it was taken.
void ItemManager::OnTriggerItem(ItemTrigger& item, bool isUse) {
    item.SetActive(false);
    std::erase(placed, &item);
    PushToPool(item);
    if (isUse) race.OnTriggerItem(item.type, item.value, item.transform().position());
}

void ItemManager::ActiveLetterFX(float x, float curvedPos, char letter) {
    if (letterItemTrigger) letterItemTrigger->Show(x, curvedPos, letter);
}

void ItemManager::DeActiveLetterFX() {
    if (letterItemTrigger) letterItemTrigger->SetActive(false);
}

}  // namespace nm
