/*
 * Builds the right half of the glasshouse as rings and cuts its windows into a shell. The
 * constructor settles the rings' places along the body, which the window outlines reuse, and the
 * greatest roof height, which Top divides by. Rings, windows and footprint are all drawn from Top
 * and Foot, whose points already sit on the deck and follow the body's bend. Body and recipe are
 * held by reference and must outlive the shape.
 */
#include "art/cars/cabin_shape.h"

namespace nm {
namespace {

constexpr float RoofCamber = 0.055f;  // metres
// The roof rounds into the side beyond this share of its width.
constexpr float FlatRoof = 0.87f;
// The sides reach this far into the body, so that no gap opens between the two.
constexpr float Sunk = 0.03f;  // metres

Vec2 FromSide(const Vec3& point) {
    return {point.z, point.y};
}

}  // namespace

CabinShape::CabinShape(const BodyShape& body, const CabinRecipe& recipe, Fineness fineness)
    : recipe(recipe), body(body), fineness(fineness) {
    const std::vector<Curve::Key>& keys = recipe.roof.keys();
    const int steps = ByFineness(fineness, 1, 1, 2, 3, 5);
    // Each stretch between two roof keys is split evenly, so a ring stands on every key: four keys
    // at 3 steps give 3 * 3 + 1 = 10 stations. The last key's value is not counted in the height,
    // so an earlier key has to rise above zero.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        height = std::max(height, keys[i].value);
        for (int step = 0; step < steps; ++step) {
            stations.push_back(Lerp(keys[i].time, keys[i + 1].time, static_cast<float>(step) / steps));
        }
    }
    stations.push_back(recipe.end());
}

float CabinShape::FootHalfWidth(float t) const {
    const float deck = body.HalfWidth(t) - body.recipe.chamfer.x * 0.8f;
    return deck * recipe.width.Evaluate(InverseLerp(recipe.start(), recipe.end(), t));
}

float CabinShape::Sweep(float t) const {
    // In metres along z: the rear corners move towards the nose by sweep.x, the front corners
    // towards the tail by sweep.y.
    return Lerp(recipe.sweep.x, -recipe.sweep.y, InverseLerp(recipe.start(), recipe.end(), t));
}

// The sweep is added before the deck is looked up, so that a swept point rests on the deck where
// it ends up, and the bend comes last because Bent expects a flat point. With a lean of 0.3, a
// rise of 0.5 m draws the edge in by 0.15 m. Where the rise is zero the roof lies 12 mm under the
// deck, out of sight.
Vec3 CabinShape::Top(float t, float across) const {
    const float rise = recipe.roof.Evaluate(t);
    const float x = across * (FootHalfWidth(t) - recipe.lean * rise);
    const float z = body.Z(t) + Sweep(t) * across * across;
    // Low down it follows the deck; towards its full height it takes on the roof's own camber.
    const float onDeck = body.DeckHeight(body.T(z), x) - 0.012f;
    const float onRoof = body.Height(t, 1) - RoofCamber * across * across;
    return body.Bent({x, Lerp(onDeck, onRoof, rise / height) + rise, z});
}

Vec3 CabinShape::Foot(float t) const {
    const float x = FootHalfWidth(t), z = body.Z(t) + Sweep(t);
    return body.Bent({x, body.DeckHeight(body.T(z), x) - Sunk, z});
}

Vec3 CabinShape::Eave(float t) const {
    const Vec3 edge = Top(t, 1), foot = Foot(t);
    // The rounding starts 5 cm down the side, but never more than 0.3 of the way: a side of 0.5 m
    // gives 0.1, and one of 0.1 m is held at 0.3.
    return Lerp(edge, foot, std::min(0.05f / glm::distance(edge, foot), 0.3f));
}

std::vector<MeshBuilder::Ring> CabinShape::Rings() const {
    const int cornerSteps = ByFineness(fineness, 0, 1, 2, 2, 4);
    const int roofSteps = ByFineness(fineness, 1, 2, 3, 4, 6);
    std::vector<MeshBuilder::Ring> rings;
    for (const float t : stations) {
        const Vec3 foot = Foot(t), eave = Eave(t), edge = Top(t, 1), roof = Top(t, FlatRoof);
        MeshBuilder::Ring ring{foot};
        if (fineness >= Fineness::Race) {
            // Bows the middle of the side outwards in proportion to its height, by 14 mm on a side
            // 0.4 m high.
            ring.push_back(Lerp(foot, eave, 0.5f) + Axis::Right * (0.035f * (eave.y - foot.y)));
        }
        if (cornerSteps == 0) ring.push_back(edge);
        for (int step = 0; step < cornerSteps; ++step) {
            const float share = static_cast<float>(step) / cornerSteps;
            // A quadratic curve from eave to roof that is pulled towards the edge; halfway it is a
            // quarter eave, half edge and a quarter roof. The share stops short of 1 because the
            // next loop adds the roof point itself.
            ring.push_back(Lerp(Lerp(eave, edge, share), Lerp(edge, roof, share), share));
        }
        for (int step = cornerSteps == 0 ? 0 : roofSteps; step >= 0; --step) {
            ring.push_back(Top(t, FlatRoof * step / roofSteps));
        }
        rings.push_back(ring);
    }
    return rings;
}

std::vector<float> CabinShape::Between(float from, float to) const {
    constexpr float Clearance = 0.012f;  // metres
    std::vector<float> places{from};
    for (const float t : stations) {
        // Stations too near either end are dropped, so that the outline gets no almost doubled
        // points. From 0.3 to 0.5, a station at 0.305 is skipped and one at 0.4 is kept.
        if (t > from + Clearance && t < to - Clearance) places.push_back(t);
    }
    places.push_back(to);
    return places;
}

void CabinShape::CutPane(Shell& shell, const Projection& view, const Outline& outline, Shell::Coat frame) const {
    const Outline pane = Outlines::Rounded(outline, 0.06f, ByFineness(fineness, 0, 1, 1, 2, 4));
    // The wider frame is cut before the glass, so that the pane goes in last and leaves a 15 mm
    // border.
    if (fineness >= Fineness::Race) shell.Cut(view, Outlines::Grown(pane, 0.015f), {frame});
    shell.Cut(view, pane, {Coats::Glass});
}

void CabinShape::CutSideWindow(Shell& shell) const {
    const auto sill = [&](float t) { return FromSide(Foot(t)) + Vec2{0, Sunk + 0.03f}; };
    const auto lintel = [&](float t) { return FromSide(Eave(t)) - Vec2{0, 0.016f}; };
    // Walks back from the front until the opening is at least 35 mm high, so that the window does
    // not run out into a sliver where roof and deck meet.
    float front = recipe.end();
    while (front > recipe.sideGlass.y && lintel(front).y < sill(front).y + 0.035f) front -= 0.002f;

    Outline outline;
    for (const float t : Between(recipe.sideGlass.y, front)) outline.push_back(lintel(t));
    const std::vector<float> lower = Between(recipe.sideGlass.x, front);
    for (auto t = lower.rbegin(); t != lower.rend(); ++t) outline.push_back(sill(*t));
    const Projection side{Axis::Forward, Axis::Up, Axis::Right};
    CutPane(shell, side, outline, recipe.frame);

    if (fineness == Fineness::Far) return;
    for (const float t : recipe.pillars) {
        const Vec2 overlap{0, 0.004f};
        shell.Cut(side, Outlines::Stroke({sill(t + 0.006f) - overlap, lintel(t - 0.006f) + overlap}, 0.07f),
                  {Coats::Trim});
    }
}

void CabinShape::CutScreen(Shell& shell, float from, float to) const {
    // The view is tilted to the slope of the glass, so that the outline is not foreshortened. from
    // must lie nearer the tail than to: equal places give no direction, and swapped ones turn the
    // view inwards.
    const Vec3 along = glm::normalize(Top(to, 0) - Top(from, 0));
    const Vec3 out = glm::cross(along, Axis::Right);
    const Projection view{Axis::Right, along, out, glm::dot(Top(from, 0), out) - 0.5f};
    constexpr float Reach = FlatRoof - 0.02f;  // of the roof's width
    const std::vector<float> columns =
        fineness >= Fineness::Rival ? std::vector{-0.2f, 0.1f, 0.35f, 0.6f} : std::vector{-0.12f};
    Outline outline;
    // The negative first column carries the outline past the middle line, so that the glass has no
    // edge at X = 0.
    for (const float across : columns) outline.push_back(view.Flatten(Top(from, across)));
    for (const float t : Between(from, to)) outline.push_back(view.Flatten(Top(t, Reach)));
    for (auto across = columns.rbegin(); across != columns.rend(); ++across) {
        outline.push_back(view.Flatten(Top(to, *across)));
    }
    CutPane(shell, view, outline, Coats::Trim);
}

void CabinShape::CutWindows(Shell& shell) const {
    CutSideWindow(shell);
    CutScreen(shell, recipe.screenTop, recipe.end() - 0.04f / body.recipe.length);
    if (recipe.rearGlass) CutScreen(shell, recipe.rearGlass->x, recipe.rearGlass->y);
}

Outline CabinShape::Footprint() const {
    Outline outline;
    const auto add = [&](const Vec3& point) { outline.emplace_back(point.x, point.z); };
    // A fastback rises so gently that its first stretch is still under the deck.
    float start = recipe.start();
    while (recipe.roof.Evaluate(start) < 0.025f && start < recipe.screenTop) start += 0.002f;
    // The outline runs across the back, forward along the foot and back across the front to form a
    // loop. It starts beyond the middle so that it still covers X = 0 once it has been shrunk by
    // 35 mm.
    for (const float across : {-0.1f, 0.35f, 0.7f}) add(Top(start, across));
    for (const float share : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) add(Foot(Lerp(start, recipe.end(), share)));
    for (const float across : {0.7f, 0.35f, -0.1f}) add(Top(recipe.end(), across));
    return Outlines::Grown(outline, -0.035f);
}

}  // namespace nm
