#include "core/ui/kit/kit.h"
#include "menus/fail/ui_lose.h"

namespace nm {

// It starts as a crash, the loss it shows most, so that a race paints its pictures and texts ahead.
UILose::View::View(GameObject& root) {
    frame = AddPopupFrame(root, "CRASH!", {860, 850});
    // Down to the banner's edge, which leaves a toast its place at the top of the race.
    Widget{*frame->panel}.CenterY(3);
    frame->title->EditStyle() = Type::Display;
    Widget{*frame->title}.FontSize(84).Tinted(Theme::Red);

    const auto column = AddColumn(frame, "column", 20);
    const auto stage = AddRow(column, "stage", 56);
    AddGlow(stage, "glow", Theme::Red.WithAlpha(0.4f)).Sized(820, 460);
    picture = AddImage(stage, "picture", Sprite::Svg("crash")).Sized(280);
    const auto dial = AddPanel(stage, "dial", Looks::Rounded(Looks::Well)).Sized(250);
    progressCountDown =
        AddArc(dial, "progressCountDown", {.thickness = 20, .fromColor = Theme::Red, .toColor = Theme::Amber}).Fill(12);
    txtTimeCountDown = AddText(dial, "txtTimeCountDown", "", Type::Display).FontSize(140);
    txtComment = AddText(column, "txtComment", "Do you want revive ?", Type::Title).Height(76);

    btnAds = AddButton(column, "btnAds", ButtonKind::Ad, "REVIVE").FontSize(56).Sized(580, 116);
    btnGem =
        AddButton(column, "btnGem", ButtonKind::Primary, "REVIVE", Sprite::Svg("heart")).FontSize(48).Sized(580, 104);
    btnGem->SetKey(Key::Enter);
    const auto price = AddPriceTag(btnGem, "iconGem", Sprite::Svg("gem"), "x5").Padding(14, 6, 22, 6);
    price.Add<Panel>(Looks::Rounded(Looks::Well));
    priceGem = price;

    BuyFail = AddNotEnoughPanel(root);
}

}  // namespace nm
