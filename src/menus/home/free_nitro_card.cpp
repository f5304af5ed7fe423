/*
 * Shows the nitro stock and the wait for a free one, and hands that free one out. Refresh runs on
 * enabling and on every frame, deriving the texts and buttons from the player's record and the
 * clock, so the handlers need not update the card themselves. The rules on waiting and claiming
 * sit in FreeNitro, while the stock goes through TheData.
 */
#include "menus/home/free_nitro_card.h"

#include "core/ui/helpers.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "flow/ui_manager.h"
#include "menus/common/managers.h"
#include "menus/rules/timed_rewards.h"

namespace nm {

FreeNitroCard::FreeNitroCard() {
    const auto card = AddPanel(*this, "card").Blocking().AsRow(10).Padding(12, 0, 14, 0);
    AddImage(card, "icon", Sprite::Svg("nitro")).Sized(84);

    const auto facts = AddColumn(card, "facts", 0);
    const auto stock = AddRow(facts, "stock", 2, Justify::Start).Height(52);
    AddText(stock, "times", "x", Type::Number);
    txtNitroOwner = AddText(stock, "txtNitroOwner", "", Type::Heading);
    const auto timer = AddRow(facts, "timer", 4, Justify::Start).Height(34);
    iconTime = AddImage(timer, "iconTime", Sprite::Icon("clock")).Sized(26).Tinted(Theme::Cyan);
    txtTimeCountDownNitroFree = AddCaption(timer, "txtTimeCountDownNitroFree", "", Type::Small);

    btnInforNitro = AddIconButton(card, "btnInforNitro", Sprite::Icon("information-outline")).Sized(84);
    btnClaimNitroFree = AddWidget<LabelButton>(card, "btnClaimNitroFree", ButtonKind::Selected, "FREE", Sprite{}, false)
                            .FontSize(32)
                            .Sized(96, 84);
    AddBadge(btnClaimNitroFree);
    btnBuyNitro = AddIconButton(card, "btnBuyNitro", Sprite::Icon("plus"), ButtonKind::Ad).Sized(84);

    btnInforNitro->onClick.Connect(*this, &FreeNitroCard::ShowToastInforNitro);
    btnClaimNitroFree->onClick.Connect(*this, &FreeNitroCard::OnClaimNitroFree);
    btnBuyNitro->onClick.Connect(*this, &FreeNitroCard::OnShopBuyNitro);
}

void FreeNitroCard::Refresh() {
    const PlayerModel& player = ThePlayer();
    // One reading of the clock serves both calls below, so the wait shown and the claim button
    // cannot disagree about the moment.
    const DateTime now = Time::utcNow();
    const TimeSpan left = FreeNitro::TimeLeft(player, now);
    txtNitroOwner->SetText(TheData().nitroCollection());
    txtTimeCountDownNitroFree->SetText(Helpers::FormatTimeSpanToHour(left, ": "));
    iconTime->SetActive(!FreeNitro::IsFull(player));
    // When full, the information button appears as the clock icon goes; its toast tells why no
    // free nitro can be had.
    btnInforNitro->SetActive(FreeNitro::IsFull(player));
    btnClaimNitroFree->SetActive(FreeNitro::CanClaim(player, now));
}

void FreeNitroCard::OnClaimNitroFree() {
    // Claim decides again with a fresh time, since the button shows the state of the last Refresh;
    // on false, nothing is added or shown.
    if (!FreeNitro::Claim(ThePlayer(), Time::utcNow())) return;
    TheData().AddNitro(1);
    UIManager::ShowReward(0, 0, 1);
}

void FreeNitroCard::ShowToastInforNitro() {
    UIToast::Toast("Use up your existing gifted nitro first to be eligible to accept an other free nitro !");
}

void FreeNitroCard::OnShopBuyNitro() {
    UIManager::ShowShop(ShopType::NITRO);
}

}  // namespace nm
