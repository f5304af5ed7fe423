/*
 * Builds the widgets of the result popup once and keeps pointers to those that the popup's code
 * drives afterwards. The title starts empty and the gift box hidden; both are filled or shown
 * later from outside this constructor.
 */
#include <fmt/format.h>

#include "core/ui/button_effects.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_anim.h"
#include "menus/result/result_board.h"
#include "menus/result/ui_complete.h"
#include "menus/result/ui_gift_box.h"

namespace nm {

UIComplete::View::View(GameObject& root) {
    AddBackdrop(root);
    uIGiftBox = AddWidget<UIGiftBox>(root, "uIGiftBox").Hidden();

    // Between the toasts' place at the top edge and the banner.
    const auto column = AddGroup(root, "content").Sized(1300, 852).At(Anchor::Center, 0, 6);
    content = &column.Add<CanvasGroup>();
    // The insets keep the board clear of the title, 124 high at the top, and of the buttons, 104
    // high at the bottom: 852 - 130 - 128 leaves it 594.
    board = AddWidget<ResultBoard>(column, "board").StretchY(130, 128);

    const auto row = AddRow(column, "buttons", 28).StretchX(12, 12).Bottom().Height(104);
    buttons = row;
    BtnHome = AddButton(row, "BtnHome", ButtonKind::Normal, "HOME", Sprite::Icon("home")).Sized(290, 104);
    BtnHome->SetKey(Key::Escape);
    AddSpacer(row);
    // The factor is formatted from scaleAdsValue, so the label follows a change of that value.
    BtnReward = AddButton(row, "BtnReward", ButtonKind::Ad, fmt::format("X{} GOLD", scaleAdsValue))
                    .FontSize(52)
                    .Sized(420, 104);
    auto& wiggle = BtnReward->gameObject().AddComponent<UIButtonAds>();
    wiggle.rotateAngle = 3;
    wiggle.scaleExtra = 0.04f;
    BtnNext = AddButton(row, "BtnNext", ButtonKind::Primary, "NEXT").FontSize(52).Sized(390, 104);
    BtnNext->SetKey(Key::Enter);

    const auto title = AddText(column, "titleTextAnim", "", Type::Display).FontSize(104).Top().Height(124);
    titleTextAnim = title;
    animTitle = &title.Add<UIScaleAnimBase>();
    animTitle->easeIn = Ease::InCubic;
    animTitle->startScale = 4;
}

}  // namespace nm
