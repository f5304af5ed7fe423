/*
 * Fills the reward popup for a spin and adds a note and a put-back button, both hidden unless the
 * offer carries an action. PrepareShow has to run first, because it stores the offer that
 * AnimReward reads to choose how long the popup stays and that PutBack later uses up.
 */
#include "meta/wheel/pop_reward_spin.h"

#include "core/ui/kit/kit.h"
#include "meta/common/prize.h"
#include "meta/rules/wheel.h"

namespace nm {
namespace {

// Long enough to read the note and reach the button.
constexpr float PutBackSeconds = 5;

Vec2 PictureSize(GachaType type) {
    if (!IsPart(type)) return {768, 768};
    return type == GachaType::COLOR ? Vec2{420, 300} : Vec2{624, 384};
}

}  // namespace

PopRewardSpin::PopRewardSpin() {
    txtReplaced = AddCaption(*this, "txtReplaced", "").FontSize(36).StretchX(200, 200).Height(48).CenterY(-390);
    btnPutBack = AddButton(*this, "btnPutBack", ButtonKind::Normal, "").Width(560).CenterY(-470);
    btnPutBack->onClick.Connect(*this, &PopRewardSpin::PutBack);
}

void PopRewardSpin::PrepareShow(const std::string& textReward, const Sprite& spriteReward, GachaType rewardType,
                                PutBackOffer putBack) {
    SetPictureSize(PictureSize(rewardType));
    SetPrize(spriteReward, textReward, IsPart(rewardType) ? Theme::Amber : ColorOf(CurrencyOf(rewardType)));
    offer = std::move(putBack);
    txtReplaced->SetText(offer.note);
    txtReplaced->SetActive(offer.putBack != nullptr);
    btnPutBack->SetText(offer.button);
    btnPutBack->SetActive(offer.putBack != nullptr);
}

Sequence PopRewardSpin::AnimReward() {
    return Present(offer.putBack ? PutBackSeconds : ShownSeconds);
}

void PopRewardSpin::PutBack() {
    if (!offer.putBack) return;
    // The stored action is emptied before it runs, so a second tap stops at the check above and
    // the part is refitted once at most.
    std::exchange(offer.putBack, nullptr)();
    btnPutBack->SetActive(false);
    txtReplaced->SetText(offer.done);
}

}  // namespace nm
