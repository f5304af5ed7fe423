#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/base/action.h"
#include "engine/base/date_time.h"
#include "engine/base/ref.h"

namespace nm {

struct FetchInfo {
    enum class Status { Pending, Success, Failure };
    enum class Reason { None, Throttled, Error };

    Status status = Status::Pending;
    Reason reason = Reason::None;
    DateTime throttledUntil = {};
};

// Values that can be changed from afar. Fetched ones count once they are activated; defaults stand in for the rest.
class RemoteConfigSdk {
public:
    using Value = std::variant<std::string, bool, int, float>;

    virtual ~RemoteConfigSdk() = default;

    virtual void SetDefaults(const std::map<std::string, Value>& defaults) = 0;
    // Always asks the server. Both answer on the main thread.
    virtual void Fetch(const Referable& owner, Action onDone) = 0;
    virtual void Activate(const Referable& owner, Action onDone) = 0;
    virtual FetchInfo lastFetch() const = 0;

    // The typed readers give nothing for a value that is not of their type.
    virtual std::string GetText(const std::string& key) const = 0;
    virtual std::optional<int> GetInteger(const std::string& key) const = 0;
    virtual std::optional<double> GetReal(const std::string& key) const = 0;
    virtual std::optional<bool> GetBoolean(const std::string& key) const = 0;
};

}  // namespace nm
