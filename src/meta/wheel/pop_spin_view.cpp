/*
 * Builds the popup's widgets once, when the view is constructed, and keeps pointers to those that
 * PopSpin fills later. The wheel hangs beside a column with the gift bar, the free-spin stock and
 * the spin button, while the gift panel starts hidden. Gift buttons come afterwards through
 * AddMilestone, as they are children of the bar.
 */
#include "meta/common/flourishes.h"
#include "meta/wheel/button_claim_total_reward.h"
#include "meta/wheel/lucky_wheel.h"
#include "meta/wheel/pop_spin.h"

namespace nm {

// The wheel hangs on the panel's left side, so that the two come and go together. Both leave a toast its place below.
PopSpin::View::View(GameObject& root) {
    frame = AddPopupFrame(root, "LUCKY WHEEL", {740, 760});
    Widget{*frame->panel}.At(Anchor::Center, 490, 20);
    wheel = AddWidget<LuckyWheel>(frame->panel, "wheel").Sized(LuckyWheel::Diameter).At(Anchor::Center, -870, 0);

    const auto column = AddColumn(frame, "column", 20);
    const auto milestones = AddPanel(column, "milestones", Looks::Inset);
    AddCaption(milestones, "caption", "SPIN TO OPEN THE GIFTS").At(Anchor::TopLeft, 28, 26);
    txtSpinUsed = AddText(milestones, "txtSpinUsed", "", Type::Number).Tinted(Theme::Cyan).At(Anchor::TopRight, 28, 22);
    progressTotalReward = AddBar(milestones, "progressTotalReward").StretchX(28, 80).Height(26).Bottom(56);

    const auto stock = AddInfoRow(column, "stock", "FREE SPINS");
    txtFreeSpins = &AddPriceTag(stock, "freeSpins", Sprite::Svg("wheel")).FontSize(44)->text;
    btnSpin = AddButton(column, "btnSpin", ButtonKind::Primary, "").FontSize(64).StretchX(16, 16).Height(128);
    btnSpin->SetKey(Key::Enter);

    InfoTotalReward = AddPopupFrame(root, "SPIN GIFT", {640, 560}, "InfoTotalReward").Hidden();
    AddShine(InfoTotalReward, "shine").Sized(420).Top(-70);
    rewardInfoTotalReward = AddReward(InfoTotalReward, "reward", {}).Sized(300, 300).Top(10);
    txtInfoTotalReward = AddCaption(InfoTotalReward, "txtInfoTotalReward", "").FontSize(36).Bottom();
}

ButtonClaimTotalReward& PopSpin::View::AddMilestone(const TotalRewardModel& milestone, float share) {
    const auto button = AddWidget<ButtonClaimTotalReward>(progressTotalReward, "btnClaim", milestone);
    RectTransform& place = button.Sized(124, 172).Bottom(-9).rectTransform();
    // Equal left and right anchors pin the button to one point and leave its width fixed, so a
    // share of 0.25 puts it a quarter of the way along.
    place.anchorMin.x = place.anchorMax.x = share;
    // The list is what FillMilestones walks, so a button left out of it would not be refreshed
    // after a spin.
    return *listButtonTotalReward.emplace_back(button);
}

}  // namespace nm
