/*
 * Builds the calendar's frame, with the days above and the hint and claim buttons in the foot. The
 * day cells are not made here: InitData adds them through AddDay once the popup is first shown.
 */
#include "core/ui/kit/kit.h"
#include "meta/daily/pop_daily_reward.h"
#include "meta/daily/ui_daily_reward_item.h"

namespace nm {

PopDailyReward::View::View(GameObject& root) {
    // Below the toasts' place under the top bar, and above the banner.
    frame = AddPopupFrame(root, "DAILY REWARDS", {1720, 756});
    Widget{*frame->panel}.CenterY(-50);
    const auto column = AddColumn(frame, "column", 28);
    const auto days = AddRow(column, "days", 20);
    contentParent = AddGrid(days, "contentParent", 3, Vec2{0}, 20);
    lastDayParent = AddGroup(days, "lastDayParent").Width(580);

    const auto foot = AddRow(column, "foot", 24).Height(Theme::ButtonHeight).Padding(0, 0, 12, 0);
    AddImage(foot, "icon", Sprite::Svg("calendar")).Sized(76);
    txtHint = AddCaption(foot, "txtHint", "").FontSize(36);
    AddSpacer(foot);
    btnClaimX2 = AddButton(foot, "btnClaimX2", ButtonKind::Ad, "CLAIM X2").Width(360);
    btnClaim = AddButton(foot, "btnClaim", ButtonKind::Primary, "CLAIM").Width(360);
    // Enter takes the plain reward; the ad has to be chosen by its own button.
    btnClaim->SetKey(Key::Enter);
}

UIDailyRewardItem* PopDailyReward::View::AddDay(const DailyRewardItem& day, bool isLast) const {
    // The last day gets a wide place of its own, while the others share the grid in the order they
    // are added.
    return AddWidget<UIDailyRewardItem>(isLast ? lastDayParent : contentParent, "day", day, isLast);
}

}  // namespace nm
