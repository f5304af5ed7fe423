#include "services/analytics/remote_keys.h"

#include <span>

#include "engine/base/log.h"

namespace nm {
namespace {

// The values that fit a number's meaning. Anything else, however readable, could leave a player waiting for good.
struct Range {
    double least = 0, most = 0;
};

struct RemoteKey {
    const char* name;
    std::variant<std::string RemoteConfig::*, bool RemoteConfig::*, int RemoteConfig::*, float RemoteConfig::*> field;
    Range range = {};
};

constexpr Range Wait{0, 30};       // seconds that a player sits through
constexpr Range Interval{0, 600};  // seconds between two ads
constexpr Range Count{0, 50};      // races, no more than there are missions

constexpr RemoteKey ServerKeys[] = {
    {"BannerSize", &RemoteConfig::BannerSize, {0, 600}},  // canvas units, less than the screen's height
    {"BannerSizeScale", &RemoteConfig::BannerSizeScale, {0, 1}},
    {"DurationBetweenAds", &RemoteConfig::DurationBetweenAds, Interval},
    {"InterLose", &RemoteConfig::InterLose, Count},
    {"InterCompletedFromLevel", &RemoteConfig::InterCompletedFromLevel, Count},
    {"TimeAutoCloseAge", &RemoteConfig::TimeAutoCloseAge, {0, 60}},
    {"TimeFirstInter", &RemoteConfig::TimeFirstInter, Interval},
    {"TimeLoadInter", &RemoteConfig::TimeLoadInter, Wait},
    {"TimeLoadNative", &RemoteConfig::TimeLoadNative, {5, 600}},  // a shorter refresh would reload without pause
    {"TimeLoadOpenAds", &RemoteConfig::TimeLoadOpenAds, Wait},
    {"TimeShowCloseAge", &RemoteConfig::TimeShowCloseAge, Wait},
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

bool Read(const RemoteConfigSdk& remote, const std::string& key, std::string& field, Range) {
    field = remote.GetText(key);
    return true;
}

bool Read(const RemoteConfigSdk& remote, const std::string& key, bool& field, Range) {
    const auto value = remote.GetBoolean(key);
    if (!value) return false;
    field = *value;
    return true;
}

template <class Number>
bool Fits(std::optional<Number> value, Range range) {
    // Written so that NaN fits nowhere.
    return value && *value >= range.least && *value <= range.most;
}

bool Read(const RemoteConfigSdk& remote, const std::string& key, int& field, Range range) {
    const auto value = remote.GetInteger(key);
    if (Fits(value, range)) field = *value;
    return Fits(value, range);
}

bool Read(const RemoteConfigSdk& remote, const std::string& key, float& field, Range range) {
    const auto value = remote.GetReal(key);
    if (Fits(value, range)) field = static_cast<float>(*value);
    return Fits(value, range);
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
        const auto read = [&](auto field) { return Read(remote, key.name, config.*field, key.range); };
        if (std::visit(read, key.field)) continue;
        Log::Warning("[Firebase Remote] Ignored {}: {:.40} is unreadable or out of range", key.name,
                     remote.GetText(key.name));
    }
}

}  // namespace nm
