#pragma once

#include "core/data/game_enums.h"
#include "flow/ui_manager.h"
#include "meta/rewards/reward_display.h"

namespace nm {

// Shows what the wheel has paid. A part that has taken another's place says so, and offers to put that one back.
class PopRewardSpin : public RewardDisplay {
public:
    PopRewardSpin();

    void PrepareShow(const std::string& textReward, const Sprite& spriteReward, GachaType rewardType,
                     PutBackOffer putBack = {});

private:
    Sequence AnimReward() override;
    void PutBack();

    Text* txtReplaced;
    LabelButton* btnPutBack;
    PutBackOffer offer;
};

}  // namespace nm
