#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

// Counts down the wait for an interstitial. It stays until the next screen replaces it.
class UILoadingAds final : public PopupBase {
public:
    UILoadingAds();

private:
    void OnEnable() override;
    void Update() override;

    Text* txtTime;
    Arc* imgFill;
    float currentTime = 0;
};

}  // namespace nm
