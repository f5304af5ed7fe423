#pragma once

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "engine/ui/panel.h"

namespace nm {

class ClaimedMark;
struct DailyRewardItem;

// One day of the login calendar.
class UIDailyRewardItem : public UiComponent {
public:
    // The last day is the one to come back for, and is dressed as such.
    UIDailyRewardItem(const DailyRewardItem& data, bool isLastDay);

    const DailyRewardItem& data;

    void Fill(ClaimType claimType);
    // Stamps it as taken.
    void ClaimReward();

private:
    const PanelStyle normalLook;
    Panel& backGround;
    GameObject* shine;
    Text* txtDay;
    Text* txtValue;  // a car's name stands in place of an amount
    ClaimedMark* claimpedGroup;
    GameObject* halo;
    const bool alwaysShines;
};

}  // namespace nm
