/*
 * Reads dotted version text into four comparable numbers and writes them out; text that is not
 * wholly valid gives no version at all.
 */
#include "flow/version.h"

#include <fmt/core.h>

#include "engine/base/format.h"

namespace nm {

std::optional<Version> Version::Parse(std::string_view text) {
    Version version;
    const auto fields = Split(text, '.');
    if (fields.size() < 2 || fields.size() > version.parts.size()) return std::nullopt;
    for (size_t i = 0; i < fields.size(); ++i) {
        // A field that is no number becomes -1, so the check below refuses it together with
        // negative ones.
        version.parts[i] = ParseInt(Trim(fields[i])).value_or(-1);
        if (version.parts[i] < 0) return std::nullopt;
    }
    return version;
}

// Parts that were not given are printed too: 1.2 becomes "1 - 2 - -1 - -1".
std::string Version::ToString() const {
    return fmt::format("{} - {} - {} - {}", parts[0], parts[1], parts[2], parts[3]);
}

}  // namespace nm
