/*
 * Starts the ad-revenue module in the first sequence to run; later ones skip that step and just
 * wait the tenth of a second.
 */
#include "services/analytics/att_helper.h"

#include "engine/base/log.h"
#include "sdk/analytics_sdk.h"

namespace nm {

void ATTHelper::Awake() {
    if (checkAtAwake) StartSequence(DOCheckATT());
}

Sequence ATTHelper::DOCheckATT() {
    constexpr float SettleTime = 0.1f;
    if (!starter) {
        starter = this;
        attribution.StartAdRevenue();
        Log::Info("[ATTHelper] Ad revenue started");
    }
    co_await WaitSeconds(SettleTime);
}

}  // namespace nm
