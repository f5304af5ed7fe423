#pragma once

#include "engine/scene/singleton.h"
#include "sdk/ads_sdk.h"
#include "sdk/analytics_sdk.h"
#include "sdk/consent_sdk.h"
#include "sdk/game_services_sdk.h"
#include "sdk/remote_config_sdk.h"
#include "sdk/service_settings.h"
#include "sdk/store_sdk.h"

namespace nm {

// The outside services, each served by its local provider, for the life of the process.
class Sdk final : public PersistentSingleton<Sdk> {
public:
    explicit Sdk(ServiceSettings settings);

    // The providers follow changes made here.
    ServiceSettings settings;

    AnalyticsSdk& analytics;
    AttributionSdk& attribution;
    RemoteConfigSdk& remoteConfig;
    StoreSdk& store;
    AdsSdk& ads;
    ConsentSdk& consent;
    GameServicesSdk& gameServices;

private:
    void Awake() override;
};

}  // namespace nm
