#pragma once

#include "meta/common/prize.h"
#include "meta/rewards/reward_display.h"

namespace nm {

// Shows one amount of gold, diamonds or nitro; or gold and then diamonds.
class PopReward : public RewardDisplay {
public:
    // With `isOnceReward`, the first amount that is not 0.
    void PrepareShow(int valueRewardGold, int valueRewardGem, int valueRewardNitro, bool isOnceReward);

private:
    Sequence AnimReward() override;
    void SetAmount(const Prize& prize);

    Prize first;
    std::optional<Prize> second;
};

}  // namespace nm
