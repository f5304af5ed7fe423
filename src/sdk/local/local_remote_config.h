#pragma once

#include "sdk/local/local_provider.h"
#include "sdk/remote_config_sdk.h"

namespace nm {

// Remote values from one JSON object, in a file or at a web address. A value may also be written as a string.
class LocalRemoteConfig final : public LocalProvider, public RemoteConfigSdk {
public:
    explicit LocalRemoteConfig(const ServiceSettings& settings) : LocalProvider(settings) {}

    void SetDefaults(const std::map<std::string, Value>& defaults) override;
    void Fetch(const Referable& owner, Action onDone) override;
    void Activate(const Referable& owner, Action onDone) override;
    FetchInfo lastFetch() const override { return info; }

    std::string GetText(const std::string& key) const override;
    std::optional<int> GetInteger(const std::string& key) const override;
    std::optional<double> GetReal(const std::string& key) const override;
    std::optional<bool> GetBoolean(const std::string& key) const override;

private:
    using Texts = std::map<std::string, std::string>;

    std::optional<FetchInfo> ForcedOutcome() const;
    std::string FilePath() const;
    std::optional<std::string> ReadFile() const;
    // `source` names the text in warnings.
    void Receive(const std::optional<std::string>& document, const std::string& source);

    Texts defaults, fetched, active;
    FetchInfo info;
};

}  // namespace nm
