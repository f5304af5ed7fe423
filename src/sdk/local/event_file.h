#pragma once

#include <string>

#include "engine/base/ref.h"
#include "sdk/analytics_sdk.h"

namespace nm {

// A file in the data folder with one JSON object a line: {"name": ..., "params": {...}}. When it is full it takes
// the place of "NAME.1", and a new one begins. Lines go to the file writer, in the order they are made.
class EventFile : public Referable {
public:
    static constexpr size_t MaxBytes = 1'000'000;

    explicit EventFile(std::string_view name);

    void Append(std::string_view event, const AnalyticsParameters& parameters);

private:
    std::string path;
    bool warned = false;
};

}  // namespace nm
