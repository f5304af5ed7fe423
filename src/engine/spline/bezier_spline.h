#pragma once

#include <vector>

#include "engine/base/math.h"

namespace nm {

// A chain of cubic curves: curve j runs from control point 3j to 3j + 3. Where two curves meet, both take the mean
// of the two handles, so the chain has no kink wherever the points lie.
class BezierSpline {
public:
    // A place on the spline, with Z along it and X level.
    struct Frame {
        PreciseVec3 position;
        Quat rotation;
    };

    int curveCount() const { return static_cast<int>(points.size() - 1) / 3; }
    // Carries on straight ahead.
    void AddCurve(float length);

    PreciseVec3 PointAt(int curve, double t) const;
    Frame FrameAt(int curve, double t) const;

    std::vector<PreciseVec3> points{PreciseVec3{0}};

private:
    // From a joint to the handle that leaves it.
    PreciseVec3 Handle(int joint) const;
};

}  // namespace nm
