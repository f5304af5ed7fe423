#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

struct ItemUpgradeModel;

// What a booster is worth now, and what its next level would make of that.
class ItemBoosterInfo : public UiComponent {
public:
    ItemBoosterInfo();

    // After an upgrade the bars move on from where they were; otherwise they fill from nothing.
    void SetData(const ItemUpgradeModel& item, bool isUpgrade);

private:
    Image* iconBooster;
    Text* nameBooster;
    Text* txtcurrentValue;
    Text* txtupgradeValue;
    Bar* bar;
};

}  // namespace nm
