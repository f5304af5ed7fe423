#pragma once

#include "core/ui/kit/buttons.h"

namespace nm {

class UIItemPower;
struct ItemDataBase;

// One part of a list: its picture over its name or its bonus, and a padlock while the car does not own it.
class UISelectCustomize : public Cell {
public:
    UISelectCustomize(const ItemDataBase& part, Sprite picture);

    const ItemDataBase& itemData;

    bool isOwner() const { return isOwner_; }
    bool hasBonus() const;
    void UpdateUnlockStatus(bool isOwner);
    void OnBuySuccess();
    void Active() { SetSelected(true); }
    void DeActive() { SetSelected(false); }

private:
    void OnEnable() override;

    Image* thumbItem;
    UIItemPower* itemPower = nullptr;
    bool isOwner_ = false;
};

}  // namespace nm
