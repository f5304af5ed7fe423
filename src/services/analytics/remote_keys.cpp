/*
 * Moves values between the RemoteConfig record and the remote config SDK, driven by the RemoteKeys
 * tuple that pairs each key's name with a member, a range and a server flag. The member's type
 * picks the Read overload, and each overload reports whether it accepted the value.
 */
#include "services/analytics/remote_keys.h"

#include <tuple>

#include "engine/base/log.h"

namespace nm {
namespace {

// Text has no range to break, so whatever the server holds is taken.
bool Read(const RemoteConfigSdk& remote, const std::string& key, std::string& field, RemoteRange) {
    field = remote.GetText(key);
    return true;
}

bool Read(const RemoteConfigSdk& remote, const std::string& key, bool& field, RemoteRange) {
    const auto value = remote.GetBoolean(key);
    if (!value) return false;
    field = *value;
    return true;
}

template <class Number>
bool Fits(std::optional<Number> value, RemoteRange range) {
    // Written so that NaN fits nowhere.
    return value && *value >= range.least && *value <= range.most;
}

// A refused value leaves the field alone: with a range of 1 to 10, a fetched 12 returns false and
// the field keeps what it had.
bool Read(const RemoteConfigSdk& remote, const std::string& key, int& field, RemoteRange range) {
    const auto value = remote.GetInteger(key);
    if (Fits(value, range)) field = *value;
    return Fits(value, range);
}

bool Read(const RemoteConfigSdk& remote, const std::string& key, float& field, RemoteRange range) {
    const auto value = remote.GetReal(key);
    // The range is tested on the value as read, before it is narrowed to float.
    if (Fits(value, range)) field = static_cast<float>(*value);
    return Fits(value, range);
}

}  // namespace

std::map<std::string, RemoteConfigSdk::Value> RemoteDefaults(const RemoteConfig& config) {
    std::map<std::string, RemoteConfigSdk::Value> defaults;
    std::apply([&](const auto&... key) { ((defaults[std::string(key.name)] = config.*key.member), ...); }, RemoteKeys);
    return defaults;
}

void ReadRemoteValues(const RemoteConfigSdk& remote, RemoteConfig& config) {
    const auto read = [&](const auto& key) {
        const std::string name(key.name);
        // A key that the server may not set ends here before Read is called, so it is neither
        // changed nor logged.
        if (!key.fromServer || Read(remote, name, config.*key.member, key.range)) return;
        Log::Warning("[Firebase Remote] Ignored {}: {:.40} is unreadable or out of range", name, remote.GetText(name));
    };
    std::apply([&](const auto&... key) { (read(key), ...); }, RemoteKeys);
}

}  // namespace nm
