#include "meta/wheel/pop_reward_spin.h"

#include "core/ui/kit/theme.h"
#include "meta/common/prize.h"
#include "meta/rules/wheel.h"

namespace nm {
namespace {

Vec2 PictureSize(GachaType type) {
    if (!IsPart(type)) return {768, 768};
    return type == GachaType::COLOR ? Vec2{420, 300} : Vec2{624, 384};
}

}  // namespace

void PopRewardSpin::PrepareShow(const std::string& textReward, const Sprite& spriteReward, GachaType rewardType) {
    SetPictureSize(PictureSize(rewardType));
    SetPrize(spriteReward, textReward, IsPart(rewardType) ? Theme::Amber : ColorOf(CurrencyOf(rewardType)));
}

}  // namespace nm
