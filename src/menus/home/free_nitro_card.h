#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

// The nitro that the player holds, the wait for the next free one, and the way to the shop.
class FreeNitroCard : public UiComponent {
public:
    FreeNitroCard();

    void OnClaimNitroFree();
    void ShowToastInforNitro();
    void OnShopBuyNitro();

private:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    Text *txtNitroOwner, *txtTimeCountDownNitroFree;
    Image* iconTime;
    Button *btnBuyNitro, *btnInforNitro, *btnClaimNitroFree;
};

}  // namespace nm
