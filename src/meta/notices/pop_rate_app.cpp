/*
 * Fills in the two bonus amounts, then handles the two answers to the rating request. Rating
 * starts the store's review flow and, without waiting for it, records the answer and closes into
 * the reward display. Declining only closes and refreshes the money. The review result decides one
 * thing: whether the store page opens instead.
 */
#include "meta/notices/pop_rate_app.h"

#include "core/data/data_manager.h"
#include "core/data/saturating.h"
#include "core/ui/kit/kit.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "flow/route_controller.h"
#include "flow/steps/after_race_checks.h"
#include "flow/ui_manager.h"
#include "sdk/sdk.h"

namespace nm {

PopRateApp::PopRateApp() {
    UseFrame(*view.frame);
    view.btnRate->onClick.Connect(*this, &PopRateApp::OnClickRate);
    view.btnGiveFeedback->onClick.Connect(*this, &PopRateApp::OnClickIgnore);
}

// Reads the amounts at each show, so the texts follow the present config.
void PopRateApp::ShowStart() {
    view.txtGoldReward->SetText(SaturatedInt(TheData().gameConfig.BonusGoldRate));
    view.txtGemReward->SetText(SaturatedInt(TheData().gameConfig.BonusDiamondRate));
    MetaPopup::ShowStart();
}

void PopRateApp::OnClickRate() {
    RequestReview([](bool success) {
        if (!success) Sdk::Instance()->store.OpenStorePage(LocalConfig::APPID_ANDROID);
    });
    TheData().OnRateApp();
    // Captures nothing, because it runs once the popup is closing: the config is fetched again
    // from TheData.
    Close([] {
        const GameConfig& config = TheData().gameConfig;
        const Action suggest = [] { TheRoute().checks().TutorialFunc(); };
        UIManager::ShowReward(SaturatedInt(config.BonusGoldRate), SaturatedInt(config.BonusDiamondRate), 0, false,
                              suggest);
    });
}

void PopRateApp::OnClickIgnore() {
    Close(UIManager::UpdateMoney);
}

// Two steps, request and then launch, with one call of onDone on either path. A failed request
// reports false without launching, which makes OnClickRate open the store page.
void PopRateApp::RequestReview(std::function<void(bool)> onDone) {
    Sdk::Instance()->store.RequestReviewFlow(*this, [this, onDone](ReviewErrorCode error) {
        if (error != ReviewErrorCode::NoError) {
            Log::Warning("Handle error when loading review prompt");
            return onDone(false);
        }
        Sdk::Instance()->store.LaunchReviewFlow(*this, [onDone, error](bool success) {
            onDone(success);
            Log::Info("LaunchReviewFlow: {}, done: True, error: {}", TrueOrFalse(success), NameOf(error));
        });
    });
}

}  // namespace nm
