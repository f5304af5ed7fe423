#pragma once

#include "core/data/game_enums.h"
#include "meta/rewards/reward_display.h"

namespace nm {

// Shows what the wheel has paid.
class PopRewardSpin : public RewardDisplay {
public:
    void PrepareShow(const std::string& textReward, const Sprite& spriteReward, GachaType rewardType);
};

}  // namespace nm
