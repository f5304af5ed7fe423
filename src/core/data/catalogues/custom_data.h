#pragma once

#include <string>
#include <vector>

namespace nm {

enum class CUSTOM_TYPE { NONE, COLOR, DECAL, WHEEL, VOLANT, LANGUAGE, CHARACTER, HELMET, CARD, MORE_GAME };

struct CustomModel {
    int ID = 0;
    bool Unlock = false;
    std::string Name;
    std::string Description;  // in the cross-promotion list, the other application's store identifier
    std::string Thumb;
    int CurrentAds = 0;
    int CurrentCard = 0;
    bool FreeSpinCustom = false;
};

struct CustomModelSave {
    int ID = 0;
    bool Unlock = false;
    int Ads = 0;
    int Card = 0;
    bool FreeSpinCustom = true;
};

// A general list of unlockable items. The cross-promotion list is one.
struct CustomData {
    CUSTOM_TYPE type = CUSTOM_TYPE::NONE;
    std::vector<CustomModel> listItems;

    // An item that the saved list does not mention ends up locked.
    void UpdateFromSaveData(const std::vector<CustomModelSave>& saveData);
    std::vector<CustomModelSave> SaveDataList() const;

    CustomModel* GetCustom(int id);  // null if there is none
    void Reset();                    // forgets the ads and cards counted toward every item
    int FirstUnlock() const;         // the lowest unlocked ID, or 0
};

}  // namespace nm
