/*
 * Converts a recorded run to JSON text and back, with the same field names on both sides, so a
 * change to one method must be matched in the other.
 */
#include "race/ghost/ghost_data.h"

#include <fmt/core.h>

#include "engine/base/json.h"

namespace nm {
namespace {

float ReadFinite(const Json& number) {
    const float value = number.As<float>();
    // A number such as 1e39 is beyond the range of a float and is refused here, before it can
    // reach a pose.
    if (!std::isfinite(value)) number.Fail("is too large");
    return value;
}

Vec3 ReadAxes(const Json& axes) {
    return {ReadFinite(axes["x"]), ReadFinite(axes["y"]), ReadFinite(axes["z"])};
}

}  // namespace

GhostData GhostData::FromJson(std::string_view text, std::string source) {
    GhostData data;
    for (const Json& shot : Json::Parse(text, std::move(source))["ghostShots"].Items()) {
        // The quaternion takes w first, although the text lists it last.
        const Quat rotation{ReadFinite(shot["rotMark"]["w"]), ReadAxes(shot["rotMark"])};
        data.ghostShots.push_back({ReadFinite(shot["timeMark"]), ReadAxes(shot["posMark"]), rotation});
    }
    return data;
}

std::string GhostData::ToJson() const {
    std::string shots;
    for (const auto& [time, at, turn] : ghostShots) {
        // The text is still empty only at the first shot, so commas fall between shots and none
        // trails.
        shots += fmt::format(R"({}{{"timeMark":{},"posMark":{{"x":{},"y":{},"z":{}}},)", shots.empty() ? "" : ",", time,
                             at.x, at.y, at.z);
        shots += fmt::format(R"("rotMark":{{"x":{},"y":{},"z":{},"w":{}}}}})", turn.x, turn.y, turn.z, turn.w);
    }
    return fmt::format(R"({{"ghostShots":[{}]}})", shots);
}

}  // namespace nm
