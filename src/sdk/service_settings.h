#pragma once

#include <functional>
#include <set>
#include <string>

namespace nm {

class Json;

// What the local providers can be told to fail, so that every error path can be reached.
enum class ServiceFailure {
    InterstitialLoad,
    InterstitialShow,
    RewardedLoad,
    RewardedShow,
    AppOpenLoad,
    AppOpenShow,
    BannerLoad,
    NativeLoad,
    ConsentUpdate,
    ConsentForm,
    AnalyticsStart,
    RemoteFetch,
    RemoteThrottled,
    RemotePending,
    SignIn,
    Submit,
    ReviewRequest,
    ReviewLaunch,
};

// Where the outside services are, and how their local providers behave.
struct ServiceSettings {
    bool offline = false;
    std::string remoteConfig;  // an http(s) address, or a path from the data folder; empty for no remote values
    std::string storeHost;     // such as "https://store.example"; empty for no store
    std::string flagAddress;   // what comes before "/GB/flat/64.png"; empty for no downloads
    bool consentRequired = true;

    // Real seconds until a provider answers, and until an ad has loaded.
    float latency = 0;
    float adLatency = 0;
    std::set<ServiceFailure> failures;
    std::set<std::string> failingAdUnits;

    static ServiceSettings Read(const Json& document);
};

// Hands `read` assets/data/services.json, with the keys of the file at `overrides` (the data folder's services.json)
// laid over it. If that file is broken, or makes `read` throw AssetError, a warning is logged and `read` gets the
// shipped file alone.
void ReadServicesFile(const std::string& overrides, const std::function<void(const Json&)>& read);

}  // namespace nm
