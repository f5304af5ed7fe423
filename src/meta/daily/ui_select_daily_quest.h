#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

class ClaimedMark;
struct ItemDailyQuest;

// Marks a finished quest as claimed, and pays it. False if there is nothing to claim.
bool ClaimQuest(ItemDailyQuest& quest);

// One quest of the day: what to do, how far the player is, and what it pays.
class UISelectDailyQuest : public UiComponent {
public:
    explicit UISelectDailyQuest(ItemDailyQuest& data);

    void FillData();

private:
    void FillState();
    void OnSelect();

    ItemDailyQuest& data;
    GameObject *ProgressDailyQuest, *txtCompleted, *halo;
    Bar* currentProgress;
    Text* txtProgress;
    Button* btnSelect;
    ClaimedMark* onClaimed;
};

}  // namespace nm
