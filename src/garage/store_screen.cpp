/*
 * Shows either the content or the panel for too little money. ShowBuyFail opens the panel and
 * fades the content out; cancelling the panel or calling HideBuyFail brings the content back. The
 * content is hidden through the alpha of its CanvasGroup, not switched off. Hiding the screen
 * closes the panel and finishes running animations, so that none carries on into the next showing.
 */
#include "garage/store_screen.h"

#include <fmt/core.h>

#include "core/data/data_manager.h"
#include "core/ui/kit/popup_frame.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "flow/ui_manager.h"
#include "services/ads/ads_controller.h"

namespace nm {
namespace {

constexpr float FadeTime = 0.15f;
constexpr float HiddenScale = 1.3f;

}  // namespace

// The initialisers build on one another: content has to be declared before the references taken
// from it, since members are initialised in the order of declaration.
StoreScreen::StoreScreen()
    : content(AddGroup(*this, "content")->gameObject()),
      contentAnim(content.AddComponent<UIAnimPopup>()),
      contentCanvas(*content.GetComponent<CanvasGroup>()),
      BuyFail(*AddNotEnoughPanel(*this)) {
    UseFade();
    contentAnim.playonEnable = true;
    contentAnim.offsetIn = {0, -40};
    contentAnim.easeAnim = Ease::OutCubic;
    BuyFail.onCancelled.Connect(*this, &StoreScreen::AnimShow);
    BuyFail.btnGotoShop->onClick.Connect(*this, &StoreScreen::OnShop);
}

void StoreScreen::Pay(Price price) {
    DataManager& data = TheData();
    // Whatever is not gold is charged as diamonds.
    if (price.currency == UnlockItemType::Gold) {
        data.OnGoldChange(-price.amount, Booking{});
    } else {
        data.OnDiamondChange(-price.amount, true, Booking{});
    }
    UIManager::UpdateMoney();
}

void StoreScreen::ShowStart() {
    BuyFail.SetActive(false);
}

void StoreScreen::HideStart() {
    if (BuyFail.gameObject().activeSelf()) BuyFail.Close();
    Tweens::Complete(contentCanvas);
    Tweens::Complete(content.transform());
    // The scale is reset last, because the end of AnimHide's fade sets it to HiddenScale.
    content.transform().SetLocalScale(1);
}

void StoreScreen::Leave(Action next) {
    // Ignores a second press during an animation. The state is checked again in the callback, as
    // the screen may have been hidden or begun another animation by then.
    if (animating()) return;
    contentAnim.AnimOut([this, next] {
        if (isShow() && !animating()) next();
    });
}

void StoreScreen::ShowBuyFail(ShopType type) {
    // Remembered for OnShop, which runs later, from the panel's button.
    showShopType = type;
    const bool gold = type == ShopType::GOLD;
    // The shop pays only for ads: a player who has declined them is told where else the money comes from.
    const bool shopHelps = !TheAds().AdsDeclined();
    const std::string_view elsewhere = gold ? "Gold comes from races, quests and the calendar."
                                            : "Diamonds come from quests, the calendar and the wheel.";
    BuyFail.Show(fmt::format("NOT ENOUGH {}", gold ? "GOLD" : "DIAMOND"),
                 shopHelps ? fmt::format("You're Not enough {}\nDo you want to buy more ?", gold ? "Gold" : "Diamond")
                           : fmt::format("You're Not enough {}\n{}", gold ? "Gold" : "Diamond", elsewhere),
                 Sprite::Svg(gold ? "coin_pile" : "gem_pile"), shopHelps);
    AnimHide();
}

void StoreScreen::HideBuyFail() {
    BuyFail.Close([this] { AnimShow(); });
}

void StoreScreen::OnShop() {
    UIManager::ShowShop(showShopType);
}

void StoreScreen::AnimHide() {
    // The content grows to 1.3 only once it is transparent, so the jump isn't seen and AnimShow
    // can shrink it from there to 1 as it fades in.
    Tweens::Fade(*this, contentCanvas, 0, FadeTime).SetEase(Ease::Linear).OnComplete([this] {
        content.transform().SetLocalScale(HiddenScale);
    });
}

void StoreScreen::AnimShow() {
    Tweens::Scale(*this, content.transform(), 1.f, FadeTime);
    Tweens::Fade(*this, contentCanvas, 1, FadeTime).SetEase(Ease::Linear);
}

}  // namespace nm
