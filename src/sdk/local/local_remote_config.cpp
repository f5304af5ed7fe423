/*
 * Holds remote values as texts in three maps. Fetch fills `fetched`, Activate copies that to
 * `active`, and the getters look in `active` first and then in `defaults`, so a fetched value has
 * no effect before Activate. Numbers and truth values are parsed from the text at each read.
 * `info` tells how the last fetch went.
 */
#include "sdk/local/local_remote_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/platform/application.h"
#include "engine/platform/web_request.h"

namespace nm {
namespace {

constexpr TimeSpan ThrottleTime = TimeSpan::FromMinutes(30);
constexpr FetchInfo Failed{FetchInfo::Status::Failure, FetchInfo::Reason::Error};

bool IsAddress(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

// A list or an object reads as its kind's name, which is no number or truth value.
std::string TextOf(const nlohmann::ordered_json& value) {
    if (value.is_structured()) return value.type_name();
    // Dumping a string would keep its quotes. This way 5 and "5" both read as 5.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void LocalRemoteConfig::SetDefaults(const std::map<std::string, Value>& values) {
    defaults.clear();
    for (const auto& [key, value] : values) {
        defaults[key] = std::visit([](const auto& typed) { return fmt::to_string(typed); }, value);
    }
}

void LocalRemoteConfig::Fetch(const Referable& owner, Action onDone) {
    // Clears the last outcome, so that a web request still under way does not show the result of
    // the one before.
    info = {};
    if (const auto outcome = ForcedOutcome()) {
        info = *outcome;
        Answer(owner, onDone);
    } else if (IsAddress(settings.remoteConfig)) {
        // The values are received even if the caller is gone by then; only its callback is
        // dropped.
        Web::Get(*this, {settings.remoteConfig},
                 [this, caller = Ref<const Referable>{owner}, onDone](const Web::Response& response) {
                     Receive(response.ok() ? std::optional{response.body} : std::nullopt, settings.remoteConfig);
                     if (caller) onDone();
                 });
    } else {
        // A file is read at once, so the outcome is known before the answer arrives.
        Receive(ReadFile(), FilePath());
        Answer(owner, onDone);
    }
}

// Nothing returned means that a real fetch goes ahead. Being offline comes first and also fails a
// fetch from a file.
std::optional<FetchInfo> LocalRemoteConfig::ForcedOutcome() const {
    if (FailsOnline(ServiceFailure::RemoteFetch)) return Failed;
    if (Fails(ServiceFailure::RemotePending)) return FetchInfo{};
    if (Fails(ServiceFailure::RemoteThrottled)) {
        return FetchInfo{FetchInfo::Status::Failure, FetchInfo::Reason::Throttled, Time::utcNow() + ThrottleTime};
    }
    return std::nullopt;
}

std::string LocalRemoteConfig::FilePath() const {
    const std::string& name = settings.remoteConfig;
    return name.starts_with('/') ? name : Application::DataPath(name);
}

std::optional<std::string> LocalRemoteConfig::ReadFile() const {
    // Without a source the fetch succeeds with no values, which also clears those fetched before.
    if (settings.remoteConfig.empty()) return "{}";
    const std::string path = FilePath();
    std::error_code error;
    auto text = Files::Read(path, error, Json::MaxOutsideBytes);
    // A missing file makes the fetch fail without a warning; other read errors are logged.
    if (!text && error != std::errc::no_such_file_or_directory)
        Log::Warning("Ignoring the remote values of {}: {}", path, error.message());
    return text;
}

void LocalRemoteConfig::Receive(const std::optional<std::string>& text, const std::string& source) {
    // Set first, so that an early return or an exception leaves the fetch marked as failed.
    info = Failed;
    if (!text) return;
    try {
        const Json document = Json::ParseOutside(*text, source);
        if (!document.isObject()) document.Fail("expected an object");
        // Cleared only after the text has been parsed, so a broken document leaves the earlier
        // values in place.
        fetched.clear();
        for (const auto& member : document.value().items()) fetched[member.key()] = TextOf(member.value());
        info = {FetchInfo::Status::Success};
    } catch (const AssetError& error) {
        Log::Warning("Ignoring the remote values of {}", error.what());
    }
}

void LocalRemoteConfig::Activate(const Referable& owner, Action onDone) {
    // Replaces the whole map: a key that the last successful fetch did not bring falls back to its
    // default. After a failed fetch the earlier values are activated again.
    active = fetched;
    AnswerAfter(0, owner, std::move(onDone));
}

// An empty text that was fetched still hides the default. A key found nowhere gives an empty text
// too.
std::string LocalRemoteConfig::GetText(const std::string& key) const {
    for (const Texts* texts : {&active, &defaults}) {
        if (const auto found = texts->find(key); found != texts->end()) return found->second;
    }
    return {};
}

// If "abc" was fetched over a default of 5, only "abc" is parsed; the default is not tried.
std::optional<int> LocalRemoteConfig::GetInteger(const std::string& key) const {
    return ParseInt(GetText(key));
}

std::optional<double> LocalRemoteConfig::GetReal(const std::string& key) const {
    return ParseNumber(GetText(key));
}

// Letter case does not matter, so "TRUE" counts as true. Other texts, such as "yes", and missing
// keys give no value.
std::optional<bool> LocalRemoteConfig::GetBoolean(const std::string& key) const {
    const std::string text = ToLower(GetText(key));
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace nm
