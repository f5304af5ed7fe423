#pragma once

#include <optional>

#include "art/cars/coats.h"
#include "engine/base/json.h"

namespace nm {

// Curves and places along a vehicle run from 0 at the tail to 1 at the nose. Lengths are metres.

// The tail or the nose.
struct EndRecipe {
    float sweep = 0;   // how far the corners lie behind the middle, seen from above
    float corner = 0;  // the radius of those corners
    float edge = 0;    // the radius of the top edge
    Curve profile;     // how far it is set back, from the floor (0) to the shoulder (1)
};

// The glasshouse, which stands on the body.
struct CabinRecipe {
    Curve roof;   // above the shoulder; 0 at its first and last key, which are the cabin's ends
    Curve width;  // a share of the deck's, over the cabin's own length
    float lean = 0;
    Vec2 sweep{0};      // of the rear window and of the windscreen
    Vec2 sideGlass{0};  // where it starts, at the bottom and at the top
    std::vector<float> pillars;
    std::optional<Vec2> rearGlass;
    float screenTop = 0;
    Shell::Coat coat = Coats::Paint;
    Shell::Coat frame = Coats::Trim;

    float start() const { return roof.keys().front().time; }
    float end() const { return roof.keys().back().time; }
};

// One vehicle, as docs/cars.md describes it.
struct VehicleRecipe {
    float length = 0;
    float width = 0;
    std::vector<float> axles;  // from the rear
    float wheelRadius = 0;
    float wheelWidth = 0;
    bool hovers = false;

    Curve plan;        // a share of the width
    Curve floor;       // above the ground
    Curve shoulder;    // above the ground
    Curve crown;       // the middle of the deck above the shoulder; below 0 it lies between raised wings
    Vec2 chamfer{0};   // the shoulder's width and height
    float sculpt = 0;  // how deeply the flank is hollowed
    float ridge = 0;   // the height of the bonnet's middle panel
    float flare = 0;
    float archGap = 0;
    float archLip = 0;
    Shell::Coat archCoat = Coats::Paint;
    EndRecipe tail;
    EndRecipe nose;
    std::optional<CabinRecipe> cabin;
    std::vector<Json> details;

    std::vector<Color> paints;
    Color accent;
    std::string rim;
    std::string tyre;
    int rimSize = 0;
    std::string spoiler;  // empty for none
    std::optional<float> spoilerAt;
    float plateHeight = 0;  // from the floor (0) to the shoulder (1)

    // Throws AssetError.
    static VehicleRecipe Read(const Json& json);
};

}  // namespace nm
