#pragma once

#include <string>

#include "sdk/analytics_sdk.h"

namespace nm {

// A file in the data folder with one JSON object a line: {"name": ..., "params": {...}}. When it is full it takes
// the place of "NAME.1", and a new one begins.
class EventFile {
public:
    static constexpr size_t MaxBytes = 1'000'000;

    explicit EventFile(std::string_view name);

    void Append(std::string_view event, const AnalyticsParameters& parameters);

private:
    std::string path;
    size_t size;
    bool warned = false;
};

}  // namespace nm
