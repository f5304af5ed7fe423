#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"

namespace nm {

struct WaterfallSettings {
    std::vector<std::string> ids;
    // After a whole pass has failed, loads are refused until this many seconds after its last request.
    bool cappingFail = false;
    float cappingTime = 30;
};

// Walks down a list of ad-unit ids until one of them loads. Every format loads through one.
class Waterfall {
public:
    explicit Waterfall(WaterfallSettings settings) : settings(std::move(settings)) {}

    // The id to ask for now, trimmed; nothing if the list has none or loads are capped. `reset` starts at the top.
    std::optional<std::string> Request(bool reset);
    void Succeed();
    // True if the list has another id, which the next Request without reset gives.
    bool Fail();

    bool isLoading() const { return isLoading_; }
    // Such a unit has nothing to load, and fails every load at once.
    bool empty() const { return settings.ids.empty(); }
    TimeSpan sinceRequest() const;

private:
    WaterfallSettings settings;
    size_t retry = 0;
    size_t failCount = 0;
    bool isLoading_ = false;
    DateTime timeLoad;
};

}  // namespace nm
