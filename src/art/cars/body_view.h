#pragma once

#include "art/cars/body_shape.h"

namespace nm {

// A side from which a recipe draws on a vehicle. Its coordinates are shares of the body, so that a style fits any car.
class BodyView {
public:
    enum class Side {
        Rear,    // x: the middle (0) to the corner (1); y: the floor (0) to the shoulder (1)
        Front,   // likewise
        Flank,   // x: the rear axle (0) to the front axle (1); y as above
        Top,     // x: a share of the whole half width; y: the tail (0) to the nose (1)
        Bonnet,  // x: a share of the half width there; y: the windscreen (0) to the nose (1), following its sweep
        Roof,    // as Top, on the glasshouse
    };

    BodyView(const BodyShape& body, Side side);
    static Side SideNamed(const Json& name);

    // In metres, on the projection's plane.
    Vec2 Place(const Vec2& share) const;

    const Side side;
    const Projection projection;

private:
    Vec2 PlaceOnEnd(const Vec2& share, float t) const;

    const BodyShape& body;
};

}  // namespace nm
