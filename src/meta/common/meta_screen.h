#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

enum class ADTYPE;

// A screen that hands out prizes. While it is enabled it hears of every rewarded ad that pays.
class MetaScreen : public PopupBase {
protected:
    static void ShowRewardAd(ADTYPE purpose);

    // Ads watched for other screens arrive here too.
    virtual void OnReward(ADTYPE /*purpose*/) {}

    void OnEnable() override;
    void OnDisable() override;
};

// A panel over the current screen. The home screen steps back for as long as it is up.
class MetaPopup : public MetaScreen {
public:
    virtual void OnClose() { Close(); }

protected:
    MetaPopup();

    // For constructors, one or the other. A frame's close button leads to OnClose.
    void UseFrame(PopupFrame& frame);
    void UseContent(UIAnimPopup& anim) { contentAnim = &anim; }

    // Plays the panel out; then the popup hides and the action runs. Only the first call of a showing counts, and none
    // while it moves.
    void Close(Action onClosed = nullptr);
    // On its way out.
    bool closing() const { return closing_ && animating(); }

    void OnEnable() override;
    void ShowStart() override;
    void HideStart() override;

    bool fadesHome = true;

private:
    UIAnimPopup* contentAnim = nullptr;
    bool closing_ = false;
};

}  // namespace nm
