/*
 * Turns control points into a smooth curve, sampled once in the constructor together with the
 * running length up to each sample. PointAt searches those lengths, so equal distances give nearly
 * equal travel however unevenly the points are spaced.
 */
#include "engine/camera/dolly_path.h"

namespace nm {
namespace {

constexpr int SamplesPerSpan = 24;

Vec3 CatmullRom(const Vec3& before, const Vec3& from, const Vec3& to, const Vec3& after, float t) {
    // Each end's tangent is half the step between its neighbours. The factor t * (1 - t) is zero
    // at both ends, so the curve passes through the control points.
    const Vec3 tangents = t * (1 - t) * ((1 - t) * (to - before) - t * (after - from)) / 2.f;
    return Lerp(from, to, SmoothStep(0, 1, t)) + tangents;
}

}  // namespace

DollyPath::DollyPath(const std::vector<Vec3>& points) : samples{points.at(0)}, distances{0} {
    const int last = static_cast<int>(points.size()) - 1;
    // The first and last spans lack an outer neighbour, so the end point stands in for it.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    for (int span = 0; span < last; ++span) {
        for (int i = 1; i <= SamplesPerSpan; ++i) {
            const float t = static_cast<float>(i) / SamplesPerSpan;
            const Vec3 sample = CatmullRom(point(span - 1), point(span), point(span + 1), point(span + 2), t);
            distances.push_back(distances.back() + glm::distance(samples.back(), sample));
            samples.push_back(sample);
        }
    }
}

PreciseVec3 DollyPath::PointAt(float distance) const {
    // Past the end of the path lower_bound returns one beyond the last sample; the cap keeps the
    // index valid.
    const size_t next =
        std::min<size_t>(std::ranges::lower_bound(distances, distance) - distances.begin(), samples.size() - 1);
    const size_t previous = next == 0 ? 0 : next - 1;
    const Vec3 local =
        Lerp(samples[previous], samples[next], InverseLerp(distances[previous], distances[next], distance));
    return transform().precisePosition() + PreciseVec3{transform().TransformDirection(local)};
}

}  // namespace nm
