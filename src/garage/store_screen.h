#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"
#include "garage/rules/prices.h"

namespace nm {

// A screen on which things are bought: a content, which makes way for the panel that tells of too little money.
class StoreScreen : public PopupBase {
public:
    // Takes the price, saves, and updates the top bar. The caller has checked the balance.
    static void Pay(Price price);

    void ShowBuyFail(ShopType type);
    void HideBuyFail();
    // Fade the content out for a panel, and back.
    void AnimHide();
    void AnimShow();

protected:
    StoreScreen();

    void ShowStart() override;
    void HideStart() override;
    virtual void OnShop();
    // Closes the content, and then goes on unless another screen has taken over meanwhile.
    void Leave(Action next);

    GameObject& content;

private:
    UIAnimPopup& contentAnim;
    CanvasGroup& contentCanvas;
    NotEnoughPanel& BuyFail;
    ShopType showShopType = ShopType::NONE;
};

}  // namespace nm
