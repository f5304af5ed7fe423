#include "meta/shop/ui_shop.h"

#include <fmt/core.h>

#include "core/data/catalogues/find_by.h"
#include "core/data/data_manager.h"
#include "core/data/saturating.h"
#include "core/ui/helpers.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "engine/base/format.h"
#include "flow/ui_manager.h"
#include "meta/common/prize.h"
#include "meta/shop/ui_select_shop.h"
#include "services/ads/ad_names.h"

namespace nm {
namespace {

// The part of the list in which cards are shown: they are whole within it, and it is no wider than a 16:9 screen's,
// so that a wide screen shows the cards of one tab and its neighbours', with no card twice.
constexpr float WidestZone = 1840;
// By ShopCurrencyItemEvent.
constexpr const char* CurrencyNames[]{"GOLD", "DIAMOND", "NITRO"};

}  // namespace

UIShop::UIShop() {
    UseFade();
    for (size_t i = 0; i < view.listButtonShop.size(); ++i) {
        view.listButtonShop[i]->onClick.Connect(*this, [this, i] { OnSelectShop(static_cast<ShopType>(i)); });
    }
    for (UISelectShop* card : view.listItemShop) {
        card->btnSelect->onClick.Connect(*this, [this, card] {
            currentItemShop = card->data;
            if (currentItemShop) ShowRewardAd(ADTYPE::ShopAdsReward);
        });
    }
}

void UIShop::PrepareShow(bool overFailScreen, Action onBackToFailScreen, ShopType type) {
    forLose = overFailScreen;
    actionForLose = std::move(onBackToFailScreen);
    showShopType = type;
    if (!forLose) UIManager::AnimFadeHome(false);
}

void UIShop::OnBack() {
    if (!forLose) return view.contentAnim->AnimOut(UIManager::ReturnHome);
    view.contentAnim->AnimOut([this] {
        Call(actionForLose);
        Hide();
    });
}

// The top bar is taken over only now, after a screen that was still on its way in has had its say.
void UIShop::ShowStart() {
    if (!std::exchange(onInitComplete, true)) BindCards();
    const Action back = [this] { OnBack(); };
    UIManager::UpdateTopBar(true, back, "SHOP", true, nullptr, !forLose);
    PadList();
    OnSelectShop(showShopType);
}

void UIShop::HideStart() {
    currentItemShop = nullptr;
    HighlightSelectorButton(ShopType::NONE);
}

void UIShop::BindCards() {
    for (UISelectShop* card : view.listItemShop) {
        const auto* item = FindBy(TheData().shopData.listItems, &ShopCurrencyItem::eventType, card->shopPack);
        if (item) card->SetData(*item);
    }
}

// The list reaches from one edge of the zone to the other, so that its ends show cards all the way across.
void UIShop::PadList() {
    const float edge = (view.scrollRect->rectTransform().size().x - ZoneWidth()) / 2;
    Insets& padding = Placing::Layout(view.scrollRect->content()).padding;
    padding.left = padding.right = edge;
}

float UIShop::ZoneWidth() const {
    return std::min(view.scrollRect->rectTransform().size().x - 2 * Theme::Margin, WidestZone);
}

void UIShop::OnSelectShop(ShopType type) {
    if (type == currentShopType || type == ShopType::NONE) return;
    HighlightSelectorButton(type);
    Helpers::BringChildIntoView(*view.listContentShop[static_cast<size_t>(type)], *view.scrollRect);
}

void UIShop::HighlightSelectorButton(ShopType type) {
    currentShopType = type;
    for (size_t i = 0; i < view.listButtonShop.size(); ++i) {
        view.listButtonShop[i]->SetSelected(static_cast<ShopType>(i) == type);
    }
}

float UIShop::DistanceFromMiddle(const RectTransform& element) const {
    return std::abs(element.canvasPosition().x - view.scrollRect->rectTransform().canvasPosition().x);
}

void UIShop::Update() {
    PadList();
    constexpr float Tolerance = 2;
    const float zoneHalf = ZoneWidth() / 2 + Tolerance;
    for (UISelectShop* card : view.listItemShop) {
        const RectTransform& place = card->rectTransform();
        card->SetInZone(DistanceFromMiddle(place) + place.size().x / 2 <= zoneHalf);
    }

    const auto& groups = view.listContentShop;
    const auto distance = [this](const RectTransform* group) { return DistanceFromMiddle(*group); };
    const auto nearest = static_cast<ShopType>(std::ranges::min_element(groups, {}, distance) - groups.begin());
    if (std::exchange(nearestGroup, nearest) != nearest) HighlightSelectorButton(nearest);
}

void UIShop::OnReward(ADTYPE purpose) {
    if (purpose != ADTYPE::ShopAdsReward || !currentItemShop) return;
    const ShopCurrencyItem& item = *std::exchange(currentItemShop, nullptr);
    Pay({CurrencyOf(item.eventType), SaturatedInt(item.value)});
    UIToast::Toast(fmt::format("GET {} {}!", ToText(item.value), CurrencyNames[static_cast<size_t>(item.eventType)]));
    UIManager::BoomAnim(&view.scrollRect->rectTransform());
    UIManager::UpdateMoney();
}

}  // namespace nm
