#pragma once

#include "core/ui/screen_stack.h"
#include "sdk/sdk.h"
#include "services/ads/ads_controller.h"
#include "support/data_test.h"
#include "support/events.h"
#include "support/ui_test.h"

namespace nm {

// The services on their local providers, with loaded data and an empty interface.
class ServicesTest : public WithFingers<DataTest> {
protected:
    // Starts a new run of the game on the same data folder, with that as its services.json.
    void Launch(const std::string& overrides = "{}");
    void LaunchWithAnalytics(const std::string& overrides = "{}");
    // The same, with the standing ads loaded and the first pause before interstitials over.
    void LaunchWithAds(const std::string& overrides = "{}");
    // A trip to the background.
    void ComeBack();

    static AdsController& ads() { return TheAds(); }
    static ServiceSettings& providers() { return Sdk::Instance()->settings; }

    // The first active element of that name.
    static RectTransform* Element(std::string_view name);
    static bool IsUp(std::string_view name) { return Element(name) != nullptr; }
    // Waits until it could be tapped.
    void TapNamed(std::string_view name);
};

}  // namespace nm
