#pragma once

#include "core/ui/kit/widget.h"
#include "engine/ui/button.h"

namespace nm {

struct TotalRewardModel;

// One of the wheel's milestones: a gift box that lights up when enough spins are done.
class ButtonClaimTotalReward : public Button {
public:
    explicit ButtonClaimTotalReward(const TotalRewardModel& data);

    void FillUI(int spinUsed);

private:
    const TotalRewardModel& data;
    GameObject* lightGift;
    GameObject* onNormal;
    GameObject* onReceived;
};

}  // namespace nm
