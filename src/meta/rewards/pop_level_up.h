#pragma once

#include "meta/common/meta_screen.h"

namespace nm {

// Celebrates a new player level. The reward is paid as it opens, and an ad pays it a second time.
class PopLevelUp : public MetaPopup {
public:
    PopLevelUp();

    // Runs once the reward has been displayed. An empty action leaves the last one in place.
    void SetActionClaimComplete(Action action);
    void PrepareShow();

    void OnClaim() { CloseIntoReward(1); }
    void OnClaimX2();

private:
    struct View {
        explicit View(GameObject& root);

        UIAnimPopup* animContent;
        GameObject* Effect;
        UIScaleAnimBase* levelAnim;
        Text *levelAnimText, *levelText;
        Amount *goldGroup, *diamondGroup;
        Button *btnClaim, *btnX2Reward;
    };

    void ShowStart() override;
    void ShowCompleted() override;
    void OnDisable() override;
    void OnReward(ADTYPE purpose) override;

    Sequence Celebrate();
    Sequence Reveal(Amount* group, int amount);
    void CloseIntoReward(int times);

    View view{gameObject()};
    Action actionClaimComplete;
    int lastLevel = 1;  // the one shown last
    int currentGoldReward = 0;
    int currentDiamondReward = 0;
};

}  // namespace nm
