/*
 * Turns the services JSON into settings, and supplies that JSON from the shipped file with the
 * player's own file laid over it. The merge and the caller's `read` run under one try block, so an
 * AssetError from either leads to a second attempt with the shipped document alone.
 */
#include "sdk/service_settings.h"

#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/base/log.h"

namespace nm {
namespace {

constexpr std::string_view ShippedFile = "data/services.json";

// The settings name failures by these strings, so a new enumerator cannot be chosen from the file
// until it has a row here.
ServiceFailure ReadFailure(const Json& name) {
    using enum ServiceFailure;
    return name.AsOneOf<ServiceFailure>({
        {"InterstitialLoad", InterstitialLoad},
        {"InterstitialShow", InterstitialShow},
        {"RewardedLoad", RewardedLoad},
        {"RewardedShow", RewardedShow},
        {"AppOpenLoad", AppOpenLoad},
        {"AppOpenShow", AppOpenShow},
        {"BannerLoad", BannerLoad},
        {"NativeLoad", NativeLoad},
        {"ConsentUpdate", ConsentUpdate},
        {"ConsentForm", ConsentForm},
        {"AnalyticsStart", AnalyticsStart},
        {"RemoteFetch", RemoteFetch},
        {"RemoteThrottled", RemoteThrottled},
        {"RemotePending", RemotePending},
        {"SignIn", SignIn},
        {"Submit", Submit},
        {"ReviewRequest", ReviewRequest},
        {"ReviewLaunch", ReviewLaunch},
    });
}

// A merge patch that is not an object would replace the whole document instead of changing some
// keys, so both sides are checked before they are merged.
nlohmann::ordered_json ObjectOf(const Json& document, std::string_view source) {
    if (!document.isObject()) throw AssetError{fmt::format("{}: expected a JSON object", source)};
    return document.value();
}

Json Overridden(const Json& overrides, const std::string& path) {
    auto document = ObjectOf(Json::Load(ShippedFile), ShippedFile);
    // Keys absent from the overrides keep their shipped values, nested objects merge key by key, a
    // null removes its key, and a list replaces the shipped list whole. So {"latency": 2} changes
    // one number, while a "failures" list must name every failure wanted.
    document.merge_patch(ObjectOf(overrides, path));
    return Json::Parse(document.dump(), path);
}

}  // namespace

ServiceSettings ServiceSettings::Read(const Json& document) {
    ServiceSettings settings;
    settings.offline = document["offline"].As<bool>();
    settings.remoteConfig = document["remoteConfig"].As<std::string>();
    settings.storeHost = document["storeHost"].As<std::string>();
    settings.flagAddress = document["flagAddress"].As<std::string>();
    settings.consentRequired = document["consentRequired"].As<bool>();
    settings.latency = document["latency"].As<float>();
    settings.adLatency = document["adLatency"].As<float>();
    for (const Json& name : document["failures"].Items()) settings.failures.insert(ReadFailure(name));
    for (const Json& id : document["failingAdUnits"].Items()) settings.failingAdUnits.insert(id.As<std::string>());
    return settings;
}

void ReadServicesFile(const std::string& path, const std::function<void(const Json&)>& read) {
    try {
        // `read` may have run partly before it throws, and is then called a second time, so it
        // should overwrite what it sets and not add to it.
        if (const auto overrides = Json::ReadOutside(path)) return read(Overridden(*overrides, path));
    } catch (const AssetError& error) {
        Log::Warning("Ignoring {}", error.what());
    }
    // Reached when there is no override file or it was rejected. An AssetError from here goes on
    // to the caller.
    read(Json::Load(ShippedFile));
}

}  // namespace nm
