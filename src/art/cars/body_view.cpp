/*
 * Turns a style's coordinates, given as shares of the body, into metres on the plane of one view.
 * The constructor picks the projection for its side, and Place then measures the body along that
 * projection's axes. The body is held by reference and must outlive the view.
 */
#include "art/cars/body_view.h"

namespace nm {
namespace {

Projection ProjectionOf(const BodyShape& body, BodyView::Side side) {
    constexpr float EndReach = 0.85f;  // metres
    switch (side) {
        // The last number is measured along the view's third axis and lies EndReach inside the
        // end: with the tail at z = -2 it is 2 - 0.85 = 1.15.
        case BodyView::Side::Rear: return {Axis::Right, Axis::Up, -Axis::Forward, -body.Z(0) - EndReach};
        case BodyView::Side::Front: return {Axis::Right, Axis::Up, Axis::Forward, body.Z(1) - EndReach};
        case BodyView::Side::Flank: return {Axis::Forward, Axis::Up, Axis::Right, body.recipe.width * 0.25f};
        default: return {Axis::Right, Axis::Forward, Axis::Up};
    }
}

}  // namespace

BodyView::BodyView(const BodyShape& body, Side side) : side(side), projection(ProjectionOf(body, side)), body(body) {}

BodyView::Side BodyView::SideNamed(const Json& name) {
    return name.AsOneOf<Side>({{"rear", Side::Rear},
                               {"front", Side::Front},
                               {"flank", Side::Flank},
                               {"top", Side::Top},
                               {"bonnet", Side::Bonnet},
                               {"roof", Side::Roof}});
}

Vec2 BodyView::PlaceOnEnd(const Vec2& share, float t) const {
    const float y = body.Height(t < 0.5f ? 0 : 1, share.y);
    // Towards the corner it follows the body's outline, so that no style reaches past it.
    const float halfWidth = Lerp(body.HalfWidth(t), body.HalfWidthAt(t, y), SmoothStep(0.5f, 1, share.x));
    return {share.x * halfWidth, y};
}

Vec2 BodyView::Place(const Vec2& share) const {
    const VehicleRecipe& recipe = body.recipe;
    switch (side) {
        case Side::Rear: return PlaceOnEnd(share, recipe.tail.corner / recipe.length);
        case Side::Front: return PlaceOnEnd(share, 1 - recipe.nose.corner / recipe.length);
        case Side::Flank: {
            // Unclamped, so that shares below 0 or above 1 reach past the axles to the ends of the
            // body.
            const float t = LerpUnclamped(recipe.axles.front(), recipe.axles.back(), share.x);
            return {body.Z(t), body.Height(t, share.y)};
        }
        case Side::Bonnet: {
            const float t = LerpUnclamped(recipe.cabin ? recipe.cabin->end() : 0.5f, 1.f, share.y);
            const float x = share.x * body.HalfWidth(t);
            // The point needs its true deck height before it is bent, because the end's profile
            // depends on the height.
            return projection.Flatten(body.Bent({x, body.DeckHeight(t, x), body.Z(t)}));
        }
        default: return {share.x * recipe.width / 2, body.Z(share.y)};
    }
}

}  // namespace nm
