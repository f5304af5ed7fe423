#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nm {

// A smooth track for a camera, through points in its object's space.
class DollyPath : public Component {
public:
    explicit DollyPath(const std::vector<Vec3>& points);

    float length() const { return distances.back(); }
    // In the world, that many metres along; held at the ends.
    PreciseVec3 PointAt(float distance) const;

private:
    std::vector<Vec3> samples;
    std::vector<float> distances;
};

}  // namespace nm
