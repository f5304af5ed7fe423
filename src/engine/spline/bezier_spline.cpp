/*
 * Evaluates a chain of cubic curves in double precision, with the tangent at a joint worked out
 * from the control points around it.
 */
#include "engine/spline/bezier_spline.h"

namespace nm {

void BezierSpline::AddCurve(float length) {
    // Without a curve there is no handle to follow, and Handle would divide by zero.
    const PreciseVec3 ahead = curveCount() == 0 ? PreciseVec3{Axis::Forward} : glm::normalize(Handle(curveCount()));
    for (int i = 0; i < 3; ++i) points.push_back(points.back() + ahead * (length / 3.0));
}

PreciseVec3 BezierSpline::Handle(int joint) const {
    // Joint 2 of 3 curves spans points 5 to 7, halved; at joint 0 the clamp leaves points 0 to 1,
    // undivided.
    const int before = std::max(3 * joint - 1, 0);
    const int after = std::min(3 * joint + 1, 3 * curveCount());
    return (points[after] - points[before]) / static_cast<double>(after - before);
}

PreciseVec3 BezierSpline::PointAt(int curve, double t) const {
    const PreciseVec3& start = points[3 * curve];
    const PreciseVec3& end = points[3 * curve + 3];
    const double u = 1 - t;
    return u * u * u * start + 3 * u * u * t * (start + Handle(curve)) + 3 * u * t * t * (end - Handle(curve + 1)) +
           t * t * t * end;
}

BezierSpline::Frame BezierSpline::FrameAt(int curve, double t) const {
    const PreciseVec3 leaving = Handle(curve);
    const PreciseVec3 arriving = Handle(curve + 1);
    const PreciseVec3 between = points[3 * curve + 3] - arriving - points[3 * curve] - leaving;
    const double u = 1 - t;
    // The direction is the curve's derivative without its factor of 3, which does not turn it.
    return {PointAt(curve, t), LookRotation(u * u * leaving + 2 * u * t * between + t * t * arriving)};
}

}  // namespace nm
