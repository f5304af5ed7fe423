/*
 * Lays the bar out as a row, with the profile or the way back and the title on the left, and a
 * spacer that pushes the balances and the other buttons to the right. The back button and the
 * title start hidden, which is the state of a bar without a way back.
 */
#include "core/ui/kit/kit.h"
#include "menus/top_bar/ui_top_bar.h"

namespace nm {

UITopBar::View::View(GameObject& root) {
    const PanelStyle strip{.top = Theme::Ink.WithAlpha(0.92f), .bottom = Theme::Ink.WithAlpha(0.76f)};
    const auto bar = AddPanel(root, "bar", strip).Top().Height(Theme::TopBarHeight).Blocking();
    bar.AsRow().Padding(Theme::Margin, 0, Theme::Margin, 0);
    const PanelStyle line{.top = Theme::Cyan.WithAlpha(0.6f), .bottom = Theme::Cyan.WithAlpha(0), .shadesAcross = true};
    // Floating takes the line out of the row, so it lies along the bottom edge without using a
    // place among the buttons.
    AddPanel(bar, "line", line).Floating().Bottom().Height(2);

    btnInforPlayer = AddWidget<Button>(bar, "btnInforPlayer").Sized(360, 92);
    avatarPlayer = AddImage(btnInforPlayer, "avatarPlayer").Left().Sized(92);
    // The avatar takes the first 92 units, so the level and its bar start at 108, after a gap of
    // 16.
    txtLevel = AddText(btnInforPlayer, "txtLevel", "", Type::Number).At(Anchor::TopLeft, 108, 6);
    levelProgress = AddBar(btnInforPlayer, "levelProgress").StretchX(108, 10).Bottom(14);

    btnBack = AddIconButton(bar, "btnBack", Sprite::Icon("arrow-left")).Width(112).Hidden();
    btnBack->SetKey(Key::Escape);
    txtNameUI = AddText(bar, "txtNameUI", "", Type::Title).Hidden();
    AddSpacer(bar);

    playerCoin = &AddCurrencyPill(bar, "playerCoin", Sprite::Svg("coin")).Width(280)->text;
    playerDiamond = &AddCurrencyPill(bar, "playerDiamond", Sprite::Svg("gem")).Width(210)->text;
    // The widget is kept in a local first, to colour its icon before it is stored as a plain
    // Button.
    const auto shop = AddIconButton(bar, "btnShop", Sprite::Icon("cart")).Width(96);
    shop->icon.SetColor(Theme::Amber);
    btnShop = shop;
    btnLeaderBoard = AddIconButton(bar, "btnLeaderBoard", Sprite::Icon("poll")).Width(96);
    btnAchievement = AddIconButton(bar, "btnAchievement", Sprite::Icon("trophy")).Width(96);
    btnSetting = AddIconButton(bar, "btnSetting", Sprite::Icon("settings")).Width(96);
}

}  // namespace nm
