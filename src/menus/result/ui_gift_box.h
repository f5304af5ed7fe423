#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/ui_anim.h"
#include "menus/rules/gift_draw.h"

namespace nm {

enum class ADTYPE;

// The box that fills a little with every result. Full, it offers a part for the player's car for an ad.
class UIGiftBox : public UIAnimBase {
public:
    UIGiftBox();

    // `onHide` runs once, when it has closed.
    void OnShowGiftBox(Action onHide);
    void OnClaimClick();
    void OnNoThankClick();

private:
    struct View {
        explicit View(GameObject& root);

        GameObject *progress, *Reward, *percentage;
        RectTransform* processTransform;
        Image *boxFill, *giftImage;
        Bar* bar;
        Text *processText, *textGift;
        UIAnimBase* btnGroupAnim;
        Button *claimBtn, *nothanksBtn;
    };

    void OnEnable() override;
    void OnDisable() override;
    void SetFill(float percent);
    void FillUp();
    void ShakeOpen();
    void ShowPrize();
    void OnReward(ADTYPE reward);
    void ClaimGift();
    void OnHide();

    View view{gameObject()};
    Action onHideComplete;
    int process = 0;     // percent, as stored
    int newProcess = 0;  // to be stored
    Gift gift;
};

}  // namespace nm
