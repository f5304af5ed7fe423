/*
 * Builds the frame of the profile popup and its two pages, which lie in the same frame and are
 * shown one at a time. The avatar page starts hidden and empty; its cells are added later, one for
 * each avatar, through AddAvatarCell.
 */
#include "core/ui/kit/kit.h"
#include "menus/common/player_summary.h"
#include "menus/profile/pop_player_profile.h"

namespace nm {
namespace {

// Both pages get the same slide from 40 units aside. It plays on activation, so switching pages
// takes no more than SetActive.
UIAnimPopup* MakePage(Widget<RectTransform> page) {
    UIAnimPopup& anim = page.Add<UIAnimPopup>();
    anim.offsetIn = {40, 0};
    anim.playonEnable = true;
    return &anim;
}

}  // namespace

PopPlayerProfile::View::View(GameObject& root) {
    frame = AddPopupFrame(root, "PROFILE", {1280, 780});

    contentInfor = MakePage(AddColumn(frame, "contentInfor", 32));
    const auto header = AddRow(contentInfor, "header", 48).Height(180);
    summary = AddWidget<PlayerSummary>(header, "summary");
    btnSelectAvatar =
        AddButton(header, "btnSelectAvatar", ButtonKind::Normal, "AVATAR", Sprite::Icon("pencil")).Width(300);

    const auto totals = AddGrid(contentInfor, "totals", 2);
    txtTotalCarCollected = AddStatistic(totals, "txtTotalCarCollected", "CARS OWNED", "car");
    txtTotalMapSuccess = AddStatistic(totals, "txtTotalMapSuccess", "MISSIONS DONE", "finish_flag");
    txtTotalTimeDrive = AddStatistic(totals, "txtTotalTimeDrive", "TIME DRIVEN", "stopwatch");
    txtMaxSpeed = AddStatistic(totals, "txtMaxSpeed", "TOP SPEED", "flame");
    txtTotalHighrisk = AddStatistic(totals, "txtTotalHighrisk", "HIGH RISK PASSES", "overtake");
    txtTotalGoldCollect = AddStatistic(totals, "txtTotalGoldCollect", "GOLD COLLECTED", "coin_stack");

    // Four cells of 272 and three gaps of 24 take 1160 of the frame's 1280 units.
    selectAvatar = MakePage(AddGrid(frame, "selectAvatar", 4, Vec2{272}, 24).Hidden());
}

Cell* PopPlayerProfile::View::AddAvatarCell(Sprite avatar) const {
    const auto cell = AddCell(selectAvatar);
    AddImage(cell, "avatar", std::move(avatar)).Fill(16);
    return cell;
}

}  // namespace nm
