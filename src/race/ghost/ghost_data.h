#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace nm {

// Where something was in one physics step.
struct GhostShot {
    float timeMark = 0;  // milliseconds
    Vec3 posMark{0};
    Quat rotMark = NoRotation;
};

// A recorded run, and its JSON text.
struct GhostData {
    std::vector<GhostShot> ghostShots;

    // Throws AssetError, which names `source` and the field.
    static GhostData FromJson(std::string_view text, std::string source);
    std::string ToJson() const;
};

}  // namespace nm
