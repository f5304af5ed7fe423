/*
 * Reads the service settings and builds the providers and their managers on one child object, then
 * in a separate call adds the screens that go with them. The managers receive references to parts
 * of the Sdk component, so it has to be created first.
 */
#include "services/services.h"

#include "core/ui/screen_stack.h"
#include "engine/base/json.h"
#include "engine/platform/application.h"
#include "sdk/sdk.h"
#include "services/ads/ads_controller.h"
#include "services/ads/loading_inter.h"
#include "services/ads/ui_loading_ads.h"
#include "services/analytics/att_helper.h"
#include "services/analytics/firebase_manager.h"
#include "services/consent/ump.h"
#include "services/game_services_manager.h"
#include "services/more_games/ui_more_game.h"

namespace nm {

void AddServices(GameObject& root) {
    if (Sdk::Instance()) return;
    // These start at their defaults and are replaced only inside the callback below.
    ServiceSettings providers;
    AnalyticsSettings analytics;
    ConsentDebugSettings consent;
    AdsSettings ads;
    ReadServicesFile(Application::DataPath("services.json"), [&](const Json& json) {
        providers = ServiceSettings::Read(json);
        analytics = AnalyticsSettings::Read(json["analytics"]);
        consent = UMP::ReadSettings(json["consent"]);
        ads = AdsSettings::Read(json["ads"]);
    });

    GameObject& object = root.CreateChild("Services");
    Sdk& sdk = object.AddComponent<Sdk>(providers);
    object.AddComponent<FirebaseManager>(sdk.analytics, sdk.attribution, sdk.remoteConfig, analytics);
    object.AddComponent<ATTHelper>(sdk.attribution);
    UMP& ump = object.AddComponent<UMP>(sdk.consent, consent);
    // Consent reaches the ads controller through this signal alone, so it must be connected before
    // consent is first gathered.
    ump.OnConsentChanged.Connect(object.AddComponent<AdsController>(sdk.ads, ads), &AdsController::SetConsent);
    object.AddComponent<LoadingInter>();
    object.AddComponent<GameServicesManager>(sdk.gameServices);
}

void AddServiceScreens(ScreenStack& ui) {
    ui.AddScreen<UILoadingAds>(UiLayer::Popups);
    // The list of products is read once, when the screen is built.
    ui.AddScreen<UIMoreGame>(UiLayer::Popups, UIMoreGame::PromotedGames());
}

}  // namespace nm
