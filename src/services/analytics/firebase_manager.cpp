/*
 * Runs analytics and remote config start-up as one chain of callbacks: InitFirebase checks the
 * dependencies, InitRemoteConfig hands over the defaults, FetchFireBase fetches, OnFetchComplete
 * activates, and SetAllKeys copies the values into the data manager. Each stage records its
 * outcome in one of two statuses, which other code polls through the static getters. A failed
 * dependency check ends the chain before remote config is touched.
 */
#include "services/analytics/firebase_manager.h"

#include "core/data/data_manager.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "services/analytics/firebase_logger.h"
#include "services/analytics/remote_keys.h"

namespace nm {

AnalyticsSettings AnalyticsSettings::Read(const Json& json) {
    return {.PushAdmobRev = json["PushAdmobRev"].As<bool>(),
            .PushAdmobAndroid = json["PushAdmobAndroid"].As<bool>(),
            .PushAFCustom = json["PushAFCustom"].As<bool>(),
            .logDebug = json["logDebug"].As<bool>(),
            .logAdUnit = json["logAdUnit"].As<bool>()};
}

FirebaseManager::FirebaseManager(AnalyticsSdk& analytics, AttributionSdk& attribution, RemoteConfigSdk& remote,
                                 AnalyticsSettings settings)
    : analytics(analytics), attribution(attribution), settings(settings), remote(remote) {}

void FirebaseManager::Awake() {
    StaticInstance::Awake();
    gameObject().KeepAcrossScenes();
}

FirebaseStatus FirebaseManager::AnalyticStatus() {
    return Instance() ? Instance()->analyticStatus : FirebaseStatus::Initializing;
}

FirebaseStatus FirebaseManager::RemoteStatus() {
    return Instance() ? Instance()->remoteStatus : FirebaseStatus::Initializing;
}

void FirebaseManager::InitFirebase(Action onSuccess) {
    // Kept as a member because it is called only at the far end of the chain, in SetAllKeys.
    OnRemoteSuccess = std::move(onSuccess);
    timeStartStep = Time::utcNow();
    analytics.CheckAndFixDependencies(*this, [this](const AnalyticsSdk::Dependencies& result) {
        if (!result.available) {
            // remoteStatus stays at Initializing on this path, so code that waits for the remote
            // values must look at this status too.
            analyticStatus = FirebaseStatus::UnknownError;
            if (settings.logDebug) Log::Info("[Firebase] Could not resolve all Firebase dependencies: {}", result.name);
            return;
        }
        analyticStatus = FirebaseStatus::Initialized;
        if (settings.logDebug) Log::Info("[Firebase] Init firebase successful");
        InitRemoteConfig();
    });
}

void FirebaseManager::InitRemoteConfig() {
    remoteStatus = FirebaseStatus::Initializing;
    const DataManager* data = DataManager::Instance();
    // The defaults are the record's present values, or a fresh record's if there is no data
    // manager yet.
    remote.SetDefaults(RemoteDefaults(data ? data->remoteConfig : RemoteConfig{}));
    FetchFireBase();
}

void FirebaseManager::FetchFireBase() {
    remote.Fetch(*this, [this] { OnFetchComplete(); });
}

void FirebaseManager::OnFetchComplete() {
    const FetchInfo fetch = remote.lastFetch();
    switch (fetch.status) {
        // Fetched values can be read only once they are activated, so the keys are read from the
        // activation's callback.
        case FetchInfo::Status::Success: remote.Activate(*this, [this] { SetAllKeys(); }); break;
        case FetchInfo::Status::Pending:
            remoteStatus = FirebaseStatus::Pending;
            Log::Info("[Firebase Remote] Latest Fetch call still pending.");
            break;
        case FetchInfo::Status::Failure:
            remoteStatus = FirebaseStatus::UnknownError;
            if (fetch.reason == FetchInfo::Reason::Throttled) {
                Log::Warning("[Firebase Remote] Fetch throttled until {}", fetch.throttledUntil.ToString());
            } else if (fetch.reason == FetchInfo::Reason::Error) {
                Log::Warning("[Firebase Remote] Fetch failed for unknown reason");
            }
            break;
    }
}

void FirebaseManager::SetAllKeys() {
    DataManager* data = DataManager::Instance();
    // With no record to fill, the status stays as it was and the success callback does not run.
    if (!data) return;
    ReadRemoteValues(remote, data->remoteConfig);
    // The player data holds its own copy of the record, which would keep the old values without
    // this.
    data->player.remoteConfig = data->remoteConfig;
    remoteStatus = FirebaseStatus::Initialized;
    // Counted from InitFirebase, so the dependency check is part of the time.
    FirebaseLogger::RegularEvent("Fetch_remote_success", (Time::utcNow() - timeStartStep).seconds());
    Call(OnRemoteSuccess);
}

}  // namespace nm
