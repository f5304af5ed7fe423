#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "engine/spline/bezier_spline.h"

namespace nm {

class BentSegment;

// Bends straight objects along a spline, one per curve. Each stays an object of its own, so the far ones are culled
// and coarsened, and moving the deformer moves them all without bending anything again.
class MeshDeformer : public Component {
public:
    MeshDeformer();
    ~MeshDeformer() override;

    // Adds a curve, and a segment that `build` fills with children that lie straight from z = 0 to `length`. Meshes
    // of renderers and colliders are bent by their vertices, instances by their placements, other children whole.
    GameObject& Append(float length, const Templates::Builder& build);

    int curveCount() const { return spline.curveCount(); }
    int controlPointCount() const { return static_cast<int>(spline.points.size()); }
    // These are in world space.
    PreciseVec3 ControlPoint(int index) const;
    PreciseVec3 PointAt(int curve, float t) const;
    void ReassignPoint(int index, const PreciseVec3& point);

    // Bends the segments whose control points have moved.
    void Deform();
    // Smooths the joint between the end of `previous` and this one's start.
    void _CustomDeform(MeshDeformer& previous);

    enum class End { Start, Finish };
    // Says that the joint at that end is as it will stay, so that the segment there, once both of its joints are,
    // lets go of what it was bent from.
    void SettleJoint(End end);

    // A curve is followed in this many straight slices.
    int approximation = 24;
    // Once bent, the segments between the first and the last let go of the straight copies that they are bent from,
    // so that only the ends can be bent again, to join a neighbour. A long road then holds its meshes about once.
    bool onlyEndsBendAgain = false;

private:
    PreciseVec3 ToWorld(const PreciseVec3& point) const;
    void ForgetSettled();

    BezierSpline spline;  // in the object's space
    std::vector<std::unique_ptr<BentSegment>> segments;
    bool settled[2] = {};  // by End
};

}  // namespace nm
