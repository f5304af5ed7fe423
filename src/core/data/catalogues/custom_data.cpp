/*
 * Carries unlock state and the ad and card counts between the item list and its saved records,
 * matching them by ID. Loading changes the listed items in place, so the list must be filled
 * first, and a record for an unlisted ID is ignored.
 */
#include "core/data/catalogues/custom_data.h"

#include <optional>

#include "core/data/catalogues/find_by.h"

namespace nm {

void CustomData::UpdateFromSaveData(const std::vector<CustomModelSave>& saveData) {
    for (CustomModel& item : listItems) {
        // What an item without a record gets; a default CustomModelSave holds the same two values.
        item.Unlock = false;
        item.FreeSpinCustom = true;
        const CustomModelSave* saved = FindBy(saveData, &CustomModelSave::ID, item.ID);
        if (!saved) continue;
        item.Unlock = saved->Unlock;
        item.CurrentAds = saved->Ads;
        item.CurrentCard = saved->Card;
        item.FreeSpinCustom = saved->FreeSpinCustom;
    }
}

std::vector<CustomModelSave> CustomData::SaveDataList() const {
    std::vector<CustomModelSave> saved;
    for (const CustomModel& item : listItems)
        saved.push_back({item.ID, item.Unlock, item.CurrentAds, item.CurrentCard, item.FreeSpinCustom});
    return saved;
}

CustomModel* CustomData::GetCustom(int id) {
    return FindBy(listItems, &CustomModel::ID, id);
}

void CustomData::Reset() {
    for (CustomModel& item : listItems) item.CurrentAds = item.CurrentCard = 0;
}

int CustomData::FirstUnlock() const {
    // The list need not be sorted by ID: unlocked items 5, 2 and 9 give 2.
    std::optional<int> first;
    for (const CustomModel& item : listItems) {
        if (item.Unlock && (!first || item.ID < *first)) first = item.ID;
    }
    return first.value_or(0);
}

}  // namespace nm
