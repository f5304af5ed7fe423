/*
 * Creates the local providers as components of its own object and offers them through references
 * to the abstract interfaces. Members are initialised in the order the class declares them, so
 * settings must stay declared before the providers that receive it, and store before ads.
 */
#include "sdk/sdk.h"

#include "engine/platform/application.h"
#include "sdk/local/local_ads.h"
#include "sdk/local/local_analytics.h"
#include "sdk/local/local_consent.h"
#include "sdk/local/local_game_services.h"
#include "sdk/local/local_remote_config.h"
#include "sdk/local/local_store.h"

namespace nm {

Sdk::Sdk(ServiceSettings serviceSettings)
    : settings(std::move(serviceSettings)),
      analytics(gameObject().AddComponent<LocalAnalytics>(settings)),
      attribution(gameObject().AddComponent<LocalAttribution>()),
      remoteConfig(gameObject().AddComponent<LocalRemoteConfig>(settings)),
      store(gameObject().AddComponent<LocalStore>(settings)),
      ads(gameObject().AddComponent<LocalAds>(settings, store)),
      consent(gameObject().AddComponent<LocalConsent>(settings)),
      gameServices(gameObject().AddComponent<LocalGameServices>(settings)) {}

void Sdk::Awake() {
    PersistentSingleton::Awake();
    // Offline mode is applied to the whole application here, at waking; this line does not run
    // again if the setting changes later.
    if (settings.offline) Application::SetReachable(false);
}

}  // namespace nm
