#include "services/analytics/remote_keys.h"

#include <limits>
#include <span>

#include "engine/base/log.h"

namespace nm {
namespace {

struct RemoteKey {
    const char* name;
    std::variant<std::string RemoteConfig::*, bool RemoteConfig::*, int RemoteConfig::*, float RemoteConfig::*> field;
};

constexpr RemoteKey ServerKeys[] = {
    {"BannerSize", &RemoteConfig::BannerSize},
    {"BannerSizeScale", &RemoteConfig::BannerSizeScale},
    {"DurationBetweenAds", &RemoteConfig::DurationBetweenAds},
    {"InterLose", &RemoteConfig::InterLose},
    {"InterCompletedFromLevel", &RemoteConfig::InterCompletedFromLevel},
    {"TimeAutoCloseAge", &RemoteConfig::TimeAutoCloseAge},
    {"TimeFirstInter", &RemoteConfig::TimeFirstInter},
    {"TimeLoadInter", &RemoteConfig::TimeLoadInter},
    {"TimeLoadNative", &RemoteConfig::TimeLoadNative},
    {"TimeLoadOpenAds", &RemoteConfig::TimeLoadOpenAds},
    {"TimeShowCloseAge", &RemoteConfig::TimeShowCloseAge},
    {"UseAdmobBanner", &RemoteConfig::UseAdmobBanner},
    {"UseAdmobInter", &RemoteConfig::UseAdmobInter},
    {"UseAdmobInterSplash", &RemoteConfig::UseAdmobInterSplash},
    {"UseAdmobMrec", &RemoteConfig::UseAdmobMrec},
    {"UseAdmobReward", &RemoteConfig::UseAdmobReward},
    {"UseOpenAd", &RemoteConfig::UseOpenAd},
};

// These keep the game's own values, whatever the server says.
constexpr RemoteKey LocalKeys[] = {
    {"Version", &RemoteConfig::Version},
    {"ShowUMP", &RemoteConfig::ShowUMP},
    {"RemoteAds", &RemoteConfig::RemoteAds},
    {"MoreGame", &RemoteConfig::MoreGame},
    {"ShowRemoveAds", &RemoteConfig::ShowRemoveAds},
    {"ShowInter", &RemoteConfig::ShowInter},
    {"TimeLoadBanner", &RemoteConfig::TimeLoadBanner},
    {"DecreaseNativeBanner", &RemoteConfig::DecreaseNativeBanner},
};

bool Read(const RemoteConfigSdk& remote, const std::string& key, std::string& field) {
    field = remote.GetText(key);
    return true;
}

bool Read(const RemoteConfigSdk& remote, const std::string& key, bool& field) {
    const auto value = remote.GetBoolean(key);
    if (!value) return false;
    field = *value;
    return true;
}

bool Read(const RemoteConfigSdk& remote, const std::string& key, int& field) {
    const auto value = remote.GetInteger(key);
    if (!value || *value < 0) return false;
    field = *value;
    return true;
}

bool Read(const RemoteConfigSdk& remote, const std::string& key, float& field) {
    const auto value = remote.GetReal(key);
    const bool inRange = value && *value >= 0 && *value <= std::numeric_limits<float>::max();
    if (inRange) field = static_cast<float>(*value);
    return inRange;
}

}  // namespace

std::map<std::string, RemoteConfigSdk::Value> RemoteDefaults(const RemoteConfig& config) {
    std::map<std::string, RemoteConfigSdk::Value> defaults;
    for (const auto keys : {std::span<const RemoteKey>{ServerKeys}, std::span<const RemoteKey>{LocalKeys}}) {
        for (const RemoteKey& key : keys) {
            std::visit([&](auto field) { defaults[key.name] = config.*field; }, key.field);
        }
    }
    return defaults;
}

void ReadRemoteValues(const RemoteConfigSdk& remote, RemoteConfig& config) {
    for (const RemoteKey& key : ServerKeys) {
        const bool read = std::visit([&](auto field) { return Read(remote, key.name, config.*field); }, key.field);
        if (!read) Log::Warning("[Firebase Remote] Unreadable value of {}: {:.40}", key.name, remote.GetText(key.name));
    }
}

}  // namespace nm
