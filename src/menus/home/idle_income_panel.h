#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

// Pays the gold that has gathered since the last claim, and offers more for an ad.
class IdleIncomePanel : public UiComponent {
public:
    IdleIncomePanel();

    void ShowIdleIncome() { SetActive(true); }
    void HideIdleIncome();
    void OnClaimIdleIncome();
    void ClaimGoldByAds();

private:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    PopupFrame* frame;
    Text *txtCurrentIdleIncome, *txTotalIdleIncome;
    Bar* fullness;
    Button* btnClaimIdleIncome;
};

}  // namespace nm
