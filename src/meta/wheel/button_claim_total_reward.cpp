/*
 * Draws one milestone as a gift box that gives way to a stamp once claimed. It keeps a reference
 * to the milestone, which must outlive the button, so FillUI has to be called again after a claim
 * or a spin.
 */
#include "meta/wheel/button_claim_total_reward.h"

#include "core/data/catalogues/reward_data.h"
#include "meta/common/flourishes.h"

namespace nm {

ButtonClaimTotalReward::ButtonClaimTotalReward(const TotalRewardModel& data) : data(data) {
    const auto box = AddGroup(*this, "box").Sized(112).Top();
    lightGift = AddShine(box, "lightGift").Sized(260);
    onNormal = AddImage(box, "onNormal", Sprite::Svg("gift_box"));
    onReceived = AddImage(box, "onReceived", Sprite::Svg("stamp_claimed")).Fill(10);
    AddTag(*this, "condition", std::to_string(data.condition), Looks::Card).Bottom();
}

void ButtonClaimTotalReward::FillUI(int spinUsed) {
    onNormal->SetActive(!data.isClaimed);
    onReceived->SetActive(data.isClaimed);
    lightGift->SetActive(!data.isClaimed && spinUsed >= data.condition);
}

}  // namespace nm
