/*
 * Lays out the two faces of the gift box in the same place: the filling gauge, and the prize with
 * its buttons, which starts hidden. UIGiftBox switches between them, and drives the fill, the
 * texts and the picture through the pointers kept here.
 */
#include "core/ui/kit/kit.h"
#include "menus/result/ui_gift_box.h"

namespace nm {

UIGiftBox::View::View(GameObject& root) {
    const auto filling = AddGroup(root, "progress").Sized(860, 860).CenterY(40);
    progress = filling;
    AddGlow(filling, "glow", Theme::Cyan.WithAlpha(0.55f)).Sized(1000).CenterY(20);
    AddRays(filling, "rays", Theme::Cyan.WithAlpha(0.3f)).Sized(860).CenterY(20);
    AddText(filling, "title", "GIFT BOX", Type::Display).Top().Tinted(Theme::Amber);
    // The box has a group of its own, so that the shake moves it without the title, the glow or
    // the bar.
    processTransform = AddGroup(filling, "processTransform").Sized(460).CenterY(40);
    AddImage(processTransform, "boxEmpty", Sprite::Svg("gift_box")).Tinted(Color::Hex(0x525A8C));
    // The same picture lies twice in one spot: a dark one behind, and this one over it, uncovered
    // vertically as the percent grows.
    boxFill = AddImage(processTransform, "boxFill", Sprite::Svg("gift_box"));
    boxFill->fillMethod = FillMethod::Vertical;

    // Number and sign share a row that ShakeOpen hides as a whole; the number is a separate text,
    // so it can count alone.
    percentage = AddRow(filling, "percentage", 4).Bottom(120).Height(110);
    processText = AddText(percentage, "processText", "", Type::Display);
    AddText(percentage, "sign", "%", Type::Title);
    bar = AddBar(filling, "bar", Looks::Amber).Sized(560, 28).Bottom(76);
    AddCaption(filling, "hint", "Every race fills it a little more").Bottom(16);

    // Down to the banner's edge, which leaves a toast its place at the top.
    const auto prize = AddGroup(root, "Reward").Sized(900, 860).CenterY(-4).Hidden();
    Reward = prize;
    AddGlow(prize, "glow", Theme::Amber.WithAlpha(0.6f)).Sized(1000).CenterY(90);
    AddRays(prize, "rays", Theme::Amber.WithAlpha(0.7f)).Sized(820).CenterY(90);
    AddImage(prize, "box", Sprite::Svg("gift_box_open")).Sized(300).CenterY(-40);
    giftImage = AddImage(prize, "giftImage").Sized(560, 380).CenterY(220);
    textGift = AddText(prize, "textGift", "", Type::Overlay).FontSize(52).StretchX().Bottom(140).Height(70);

    const auto buttons = AddRow(prize, "buttons", 28).Bottom().Height(104);
    // The buttons have their own animation, which ShowPrize starts once the prize is visible.
    btnGroupAnim = &buttons.Add<UIAnimBase>();
    btnGroupAnim->easeIn = Ease::OutBack;
    btnGroupAnim->timeIn = 0.3f;
    nothanksBtn = AddButton(buttons, "nothanksBtn", ButtonKind::Normal, "NO, THANKS").Sized(360, 104);
    nothanksBtn->SetKey(Key::Escape);
    claimBtn = AddButton(buttons, "claimBtn", ButtonKind::Ad, "CLAIM").FontSize(52).Sized(400, 104);
}

}  // namespace nm
