/*
 * Turns a recipe's curves into rings of points for the right half of a body. Section lays out one
 * flat cross-section, Place bends it and swells it near the wheels, and Rings lines the results up
 * from tail to nose, with EndRings closing both ends. The number of points in a section depends on
 * the fineness alone, so the rings match point for point. The recipe is held by reference and read
 * on each call, so it must outlive the shape.
 */
#include "art/cars/body_shape.h"

namespace nm {
namespace {

// The shoulder's arc starts this far round, which leaves a crease where it meets the flank.
constexpr float ArcStart = 24 * DegToRad;
// The bend of an end fades out over this length.
constexpr float BendReach = 1.5f;  // metres
// The bonnet's middle panel rises between these shares of the way from the shoulder to the middle.
constexpr float RidgeFoot = 0.36f;
constexpr float RidgeTop = 0.46f;

using Samples = std::vector<float>;

// A sample that is given twice is a crease.
Samples FlankSamples(Fineness fineness) {
    // The three finer lists hold 0.14 and 0.34 because FlankInset's curve has keys there, so
    // samples land where the hollow turns. The doubled 1 is the crease against the shoulder.
    return ByFineness<Samples>(fineness, {0, 1}, {0, 0.35f, 0.7f, 1}, {0, 0.14f, 0.34f, 0.7f, 1, 1},
                               {0, 0.14f, 0.14f, 0.34f, 0.58f, 0.8f, 1, 1},
                               {0, 0.07f, 0.14f, 0.14f, 0.24f, 0.34f, 0.46f, 0.6f, 0.74f, 0.87f, 1, 1});
}

Samples DeckSamples(Fineness fineness) {
    return ByFineness<Samples>(fineness, {1}, {0.5f, 1}, {RidgeFoot, RidgeTop, 1},
                               {0.17f, RidgeFoot, RidgeTop, RidgeTop, 0.72f, 1},
                               {0.12f, 0.24f, RidgeFoot, RidgeTop, RidgeTop, 0.62f, 0.8f, 1});
}

// From the foot of the shoulder (0) to its top (1): how far in, and how far up.
Vec2 ShoulderArc(float share) {
    // Both results run from 0 to 1 although the arc begins at 24 degrees, because each is measured
    // from its value there. Halfway, at 57 degrees, the point is 0.40 in and 0.73 up.
    const float angle = Lerp(ArcStart, Pi / 2, share);
    return {1 - std::cos(angle) / std::cos(ArcStart), InverseLerp(std::sin(ArcStart), 1, std::sin(angle))};
}

float Rise(float circleShare) {
    return std::sqrt(std::max(1 - circleShare * circleShare, 0.f));
}

}  // namespace

float BodyShape::Z(float t) const {
    // Puts z = 0 midway between the first and last axle: with axles at 0.2 and 0.8, a 4 m body
    // runs from -2 to 2.
    return (t - (recipe.axles.front() + recipe.axles.back()) / 2) * recipe.length;
}

float BodyShape::T(float z) const {
    return (z - Z(0)) / recipe.length;
}

float BodyShape::Height(float t, float share) const {
    return LerpUnclamped(recipe.floor.Evaluate(t), recipe.shoulder.Evaluate(t), share);
}

float BodyShape::FlankInset(float share) const {
    static const Curve hollow{{0, 0.04f}, {0.14f, 0.012f}, {0.34f, 0.055f}, {0.7f, 0.022f}, {1.15f, -0.002f}};
    return hollow.Evaluate(share) * recipe.sculpt;
}

// Undoes ShoulderArc: the height gives the sine and Rise the matching cosine, so the width shrinks
// by chamfer.x from the shoulder's foot to its top. Below the foot, a plain taper stands in for
// FlankInset's hollows.
float BodyShape::HalfWidthAt(float t, float y) const {
    const float top = Height(t, 1), foot = top - recipe.chamfer.y;
    if (y <= foot) return HalfWidth(t) - 0.03f * recipe.sculpt * InverseLerp(foot, Height(t, 0), y);
    const float sine = Lerp(std::sin(ArcStart), 1.f, InverseLerp(foot, top, y));
    return HalfWidth(t) - recipe.chamfer.x * (1 - Rise(sine) / std::cos(ArcStart));
}

float BodyShape::DeckHeight(float t, float x) const {
    const float top = Height(t, 1), edge = HalfWidth(t) - recipe.chamfer.x;
    // On the shoulder the arc is solved from cosine to sine. The min holds points beyond the
    // body's side at the height of the shoulder's foot.
    if (std::abs(x) >= edge) {
        const float sine = Rise(std::min((std::abs(x) - edge) / recipe.chamfer.x, 1.f) * std::cos(ArcStart));
        return top - recipe.chamfer.y * InverseLerp(1, std::sin(ArcStart), sine);
    }
    const float across = 1 - std::abs(x) / edge;
    const float crown = recipe.crown.Evaluate(t);
    // A positive crown is a parabola that levels out at the middle, with 0.75 of its height
    // reached halfway in. A negative one sinks to a trough that is level from 0.6 inwards.
    const float camber = crown >= 0 ? across * (2 - across) : SmoothStep(0.08f, 0.6f, across);
    const float ridge =
        recipe.ridge * InverseLerp(RidgeFoot, RidgeTop, across) * SmoothStep(0.3f, 0.6f, t) * SmoothStep(1, 0.93f, t);
    return top + crown * camber + ridge;
}

Vec3 BodyShape::Bent(const Vec3& flat) const {
    const auto setBack = [&](const EndRecipe& end, float endT) {
        // Capping the reach at half the length keeps the bends of the two ends from overlapping on
        // a short body. The nearness is squared below, so halfway along the reach a quarter of the
        // bend is left.
        const float nearness = 1 - Clamp01(std::abs(flat.z - Z(endT)) / std::min(BendReach, recipe.length / 2));
        const float across = std::abs(flat.x) / HalfWidth(endT);
        const float up = InverseLerp(Height(T(flat.z), 0), Height(T(flat.z), 1), flat.y);
        return (end.sweep * across * across + end.profile.Evaluate(up)) * nearness * nearness;
    };
    return {flat.x, flat.y, flat.z + setBack(recipe.tail, 0) - setBack(recipe.nose, 1)};
}

Vec3 BodyShape::WheelCenter(float axle) const {
    return {HalfWidth(axle) + recipe.flare - recipe.wheelWidth / 2 + 0.005f, recipe.wheelRadius, Z(axle)};
}

float BodyShape::NearnessToWheel(const Vec3& point) const {
    float nearness = 0;
    for (const float axle : recipe.axles) {
        // Below the hub only the distance along the body counts, so the swelling runs straight
        // down to the sill.
        const Vec2 fromHub{point.z - Z(axle), std::max(point.y - recipe.wheelRadius, 0.f)};
        nearness = std::max(nearness, SmoothStep(archRadius() + 0.34f, archRadius() + 0.02f, glm::length(fromHub)));
    }
    return nearness;
}

std::vector<Vec2> BodyShape::Section(float t, Fineness fineness) const {
    const float halfWidth = HalfWidth(t), top = Height(t, 1), foot = top - recipe.chamfer.y;
    std::vector<Vec2> section;
    for (const float share : FlankSamples(fineness)) {
        section.emplace_back(halfWidth - FlankInset(share), Lerp(Height(t, 0), foot, share));
    }
    const int arcSteps = ByFineness(fineness, 1, 2, 2, 3, 5);
    for (int step = 1; step <= arcSteps; ++step) {
        const Vec2 arc = ShoulderArc(static_cast<float>(step) / arcSteps) * recipe.chamfer;
        section.emplace_back(halfWidth - arc.x, foot + arc.y);
    }
    for (const float across : DeckSamples(fineness)) {
        const float x = (halfWidth - recipe.chamfer.x) * (1 - across);
        section.emplace_back(x, DeckHeight(t, x));
    }
    return section;
}

// Bends a section into place, and swells it around the wheels so that the arches stand flat and proud.
MeshBuilder::Ring BodyShape::Place(const std::vector<Vec2>& section, float t) const {
    const float halfWidth = HalfWidth(t), foot = Height(t, 1) - recipe.chamfer.y;
    MeshBuilder::Ring ring;
    for (const Vec2& flat : section) {
        Vec3 point = Bent({flat, Z(t)});
        // Adding the hollow back cancels what Section took off, so beside a wheel the flank lies
        // flat, out by the flare.
        const float hollow = FlankInset(InverseLerp(Height(t, 0), foot, flat.y));
        const float outward = SmoothStep(halfWidth - 2 * recipe.chamfer.x, halfWidth - 0.06f, flat.x);
        point.x += (hollow + recipe.flare) * NearnessToWheel(point) * outward;
        ring.push_back(point);
    }
    return ring;
}

// Rounds the corner, then closes the face by drawing the last section in to the middle.
std::vector<MeshBuilder::Ring> BodyShape::EndRings(bool isNose, Fineness fineness) const {
    const EndRecipe& end = isNose ? recipe.nose : recipe.tail;
    std::vector<MeshBuilder::Ring> rings;
    std::vector<Vec2> section;
    float t = 0;
    const int cornerSteps = ByFineness(fineness, 1, 3, 3, 5, 7);
    for (int step = 1; step <= cornerSteps; ++step) {
        const float angle = Pi / 2 * step / cornerSteps;
        // A quarter circle seen from above: with a corner of 0.2 m, the ring at 30 degrees is 0.1
        // m from the end and 0.027 m narrower. The ring at angle 0 is left to Rings, which makes
        // it as part of the main run.
        const float fromEnd = end.corner * (1 - std::sin(angle));
        t = isNose ? 1 - fromEnd / recipe.length : fromEnd / recipe.length;
        const float narrowing = 1 - end.corner * (1 - std::cos(angle)) / HalfWidth(t);
        // The top edge is rounded as well: the drop is nothing at end.edge from the end and the
        // whole of end.edge at the end itself. Heights are scaled from the floor, so the sill
        // stays put.
        const float drop = end.edge * (1 - Rise(1 - Clamp01(fromEnd / end.edge)));
        const float floor = Height(t, 0), lowering = 1 - drop / (Height(t, 1) - floor);
        section = Section(t, fineness);
        for (Vec2& point : section) point = {point.x * narrowing, floor + (point.y - floor) * lowering};
        rings.push_back(Place(section, t));
    }
    // This works on the section and t that the last corner step left, so at least one such step is
    // needed. The ceiling flattens the crown as the face closes.
    const float ceiling = std::min(section.back().y, Height(t, 1) - end.edge) - 0.01f;
    const int faceSteps = ByFineness(fineness, 1, 2, 2, 3, 5);
    for (int step = faceSteps - 1; step >= 0; --step) {
        const float share = static_cast<float>(step) / faceSteps;
        std::vector<Vec2> inner = section;
        for (Vec2& point : inner) point = {point.x * share, Lerp(std::min(point.y, ceiling), point.y, share)};
        rings.push_back(Place(inner, t));
    }
    return rings;
}

std::vector<MeshBuilder::Ring> BodyShape::Rings(Fineness fineness) const {
    std::vector<MeshBuilder::Ring> rings = EndRings(false, fineness);
    // EndRings works from the corner to the middle of the face, so the tail's rings must be turned
    // round to keep the order from tail to nose.
    std::ranges::reverse(rings);
    const float from = recipe.tail.corner / recipe.length, to = 1 - recipe.nose.corner / recipe.length;
    const int steps = ByFineness(fineness, 2, 5, 14, 20, 44);
    for (int step = 0; step <= steps; ++step) {
        const float t = Lerp(from, to, static_cast<float>(step) / steps);
        rings.push_back(Place(Section(t, fineness), t));
    }
    for (MeshBuilder::Ring& ring : EndRings(true, fineness)) rings.push_back(std::move(ring));
    return rings;
}

}  // namespace nm
