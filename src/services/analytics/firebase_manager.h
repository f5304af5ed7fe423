#pragma once

#include "engine/base/date_time.h"
#include "engine/scene/singleton.h"

namespace nm {

class AnalyticsSdk;
class AttributionSdk;
class Json;
class RemoteConfigSdk;

enum class FirebaseStatus {
    UnAvailable,
    Checking,
    Available,
    Initializing,
    Initialized,
    Getting,
    Completed,
    Faulted,
    Canceled,
    TimeOut,
    NoInternet,
    UnknownError,
    Success,
    Fetching,
    Pending,
};

struct AnalyticsSettings {
    // The events that a paid ad sends: "ad_impression", "ad_impression_android", and the attribution service's own.
    bool PushAdmobRev = false;
    bool PushAdmobAndroid = false;
    bool PushAFCustom = false;
    bool logDebug = false;
    bool logAdUnit = false;

    static AnalyticsSettings Read(const Json& json);
};

// Starts analytics, then fetches the remote values into the data manager's RemoteConfig. Nobody waits for either.
class FirebaseManager final : public StaticInstance<FirebaseManager> {
public:
    FirebaseManager(AnalyticsSdk& analytics, AttributionSdk& attribution, RemoteConfigSdk& remote,
                    AnalyticsSettings settings);

    AnalyticsSdk& analytics;
    AttributionSdk& attribution;
    AnalyticsSettings settings;

    // Both are Initializing while there is no manager. Events are sent only while the first is Initialized.
    static FirebaseStatus AnalyticStatus();
    static FirebaseStatus RemoteStatus();

    // `onSuccess` runs whenever fetched values have been taken over, and never after a failure.
    void InitFirebase(Action onSuccess);
    void FetchFireBase();

private:
    void Awake() override;
    void InitRemoteConfig();
    void OnFetchComplete();
    void SetAllKeys();

    RemoteConfigSdk& remote;
    FirebaseStatus analyticStatus = FirebaseStatus::Initializing;
    FirebaseStatus remoteStatus = FirebaseStatus::Initializing;
    Action OnRemoteSuccess;
    DateTime timeStartStep;
};

}  // namespace nm
