#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "services/ads/ad_names.h"

namespace nm {

class Button;

// Makes its object's Button show a rewarded ad, loading one first where they are not kept loaded.
class ButtonReward final : public Component {
public:
    explicit ButtonReward(ADTYPE adType);

    ADTYPE adType;
    Signal<> OnRewardSuccess;
    // Optional looks: the first is hidden and the second shown whenever the button is enabled.
    Ref<GameObject> Loading, Content;

    void ShowReward();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetRewardLoading(bool loading);
    void OnRewardLoaded();

    Button& button;
    bool rewardLoading = false;  // a load that this button asked for is under way
};

}  // namespace nm
