#include "engine/spline/mesh_deformer.h"

#include "engine/spline/bent_segment.h"

namespace nm {
namespace {

// A control point that moves less than this stays, which spares bending its segments again.
constexpr double Tolerance = 1e-4;

}  // namespace

MeshDeformer::MeshDeformer() = default;
MeshDeformer::~MeshDeformer() = default;

GameObject& MeshDeformer::Append(float length, const Templates::Builder& build) {
    GameObject& object = Templates::Instantiate("Segment", gameObject(), build);
    spline.AddCurve(length);
    segments.push_back(std::make_unique<BentSegment>(object, length));
    return object;
}

PreciseVec3 MeshDeformer::ToWorld(const PreciseVec3& point) const {
    return transform().precisePosition() + glm::dquat{transform().rotation()} * point;
}

PreciseVec3 MeshDeformer::ControlPoint(int index) const {
    return ToWorld(spline.points[index]);
}

PreciseVec3 MeshDeformer::PointAt(int curve, float t) const {
    return ToWorld(spline.PointAt(curve, t));
}

void MeshDeformer::ReassignPoint(int index, const PreciseVec3& point) {
    if (glm::distance(point, ControlPoint(index)) < Tolerance) return;
    spline.points[index] = glm::conjugate(glm::dquat{transform().rotation()}) * (point - transform().precisePosition());
    // A point shapes the curves on both sides of its nearest joint.
    const int joint = (index + 1) / 3;
    for (int curve : {joint - 1, joint}) {
        if (curve >= 0 && curve < curveCount()) segments[curve]->stale = true;
    }
}

void MeshDeformer::Deform() {
    for (int curve = 0; curve < curveCount(); ++curve) {
        BentSegment& segment = *segments[curve];
        if (!segment.stale) continue;
        segment.Bend(spline, curve, approximation);
        const bool end = curve == 0 || curve == curveCount() - 1;
        if (onlyEndsBendAgain && !end) segment.ForgetStraight();
    }
}

void MeshDeformer::_CustomDeform(MeshDeformer& previous) {
    if (segments.empty() || previous.segments.empty()) return;
    const int lastHandle = previous.controlPointCount() - 2;
    const PreciseVec3 joint = ControlPoint(0);
    const PreciseVec3 handle = (ControlPoint(1) - previous.ControlPoint(lastHandle)) / 2.0;
    ReassignPoint(1, joint + handle);
    previous.ReassignPoint(lastHandle, joint - handle);
    // With one tangent at the joint, the vertices and normals on both sides of the seam come out the same.
    Deform();
    previous.Deform();
}

void MeshDeformer::SettleJoint(End end) {
    settled[static_cast<int>(end)] = true;
    ForgetSettled();
}

void MeshDeformer::ForgetSettled() {
    if (segments.empty()) return;
    // A single segment has both joints.
    const bool single = segments.size() == 1;
    const auto [start, finish] = settled;
    if (start && (finish || !single)) segments.front()->ForgetStraight();
    if (finish && (start || !single)) segments.back()->ForgetStraight();
}

}  // namespace nm
