#pragma once

#include <string>
#include <vector>

namespace nm {

using Lines = std::vector<std::string>;

// What has reached a file of events since the last call, as `name {"key":"value"}`, if it starts that way.
Lines TakeEvents(std::string_view prefix = "", const std::string& file = "analytics.jsonl");
Lines TakeEventNames(std::string_view prefix = "");

}  // namespace nm
