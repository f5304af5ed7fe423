/*
 * The whole card acts as one button: SetData shows a booster's state, and a tap tries to buy a
 * level.
 */
#pragma once

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "engine/ui/button.h"

namespace nm {

class LevelPips;
class PricePlate;
class UIBooster;
struct ItemUpgradeModel;

// The card that sells levels of one booster.
class ItemBooster : public Button {
public:
    ItemBooster(UIBooster& screen, UPGRADE_TYPE type);

    void SetData(const ItemUpgradeModel& item);

private:
    void OnUpgrade(UPGRADE_TYPE type);

    // Used at taps long after construction, so the screen must outlive the card.
    UIBooster& uiBooster;
    Text* nameBooster;
    Image* thumb;
    LevelPips* level;
    Text* value;
    PricePlate* plate;
};

}  // namespace nm
