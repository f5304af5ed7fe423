/*
 * Passes a unit's requests on to its manager, from a source file because the header only
 * forward-declares AdsController.
 */
#include "services/ads/ad_unit.h"

#include "services/ads/ads_controller.h"

namespace nm {

std::optional<std::string> AdUnit::RequestId(bool reset) {
    // A refusal by the manager leaves the waterfall untouched.
    return manager.canRequestAds() ? waterfall.Request(reset) : std::nullopt;
}

void AdUnit::Execute(Action action) {
    manager.ExecuteAction(std::move(action));
}

void AdUnit::ReportRevenueOf(Signal<AdValue>& onPaid) {
    onPaid.Connect(*this, [this](const AdValue& value) { manager.OnAdPaid(value); });
}

void AdUnit::WriteDebug(std::string_view line) const {
    manager.Debug(line);
}

}  // namespace nm
