/*
 * Connects screens to the rewarded-ad service and gives panel popups their shared opening and
 * closing. The ad handler is connected in OnEnable and dropped in OnDisable, so an override of
 * either must call its base. Close latches closing_ to ignore repeats, and the next OnEnable
 * clears it so that the popup can be shown again.
 */
#include "meta/common/meta_screen.h"

#include "core/data/data_manager.h"
#include "core/ui/kit/popup_frame.h"
#include "flow/ui_manager.h"
#include "services/ads/ads_controller.h"

namespace nm {

void MetaScreen::ShowRewardAd(ADTYPE purpose) {
    if (AdsController* ads = AdsController::Instance()) ads->ShowReward(purpose);
}

void MetaScreen::OnEnable() {
    if (AdsController* ads = AdsController::Instance()) ads->OnRewardComplete.Connect(*this, &MetaScreen::OnReward);
}

void MetaScreen::OnDisable() {
    if (AdsController* ads = AdsController::Instance()) ads->OnRewardComplete.Disconnect(*this);
    PopupBase::OnDisable();
}

MetaPopup::MetaPopup() {
    UseFade();
    timeAnimationOut = 0.05f;  // the panel has already left by then
}

void MetaPopup::UseFrame(PopupFrame& frame) {
    UseContent(*frame.anim);
    frame.btnClose->onClick.Connect(*this, &MetaPopup::OnClose);
}

void MetaPopup::Close(Action onClosed) {
    if (closing_ || animating()) return;
    closing_ = true;
    // Needs contentAnim, so a derived constructor must have called UseFrame or UseContent.
    HideAfter(*contentAnim, std::move(onClosed));
}

void MetaPopup::OnEnable() {
    MetaScreen::OnEnable();
    closing_ = false;
}

void MetaPopup::ShowStart() {
    if (fadesHome) UIManager::AnimFadeHome(false);
}

void MetaPopup::HideStart() {
    if (fadesHome) UIManager::AnimFadeHome(true);
}

}  // namespace nm
