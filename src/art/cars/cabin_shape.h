#pragma once

#include "art/cars/body_shape.h"

namespace nm {

// The right half of the glasshouse, and the outlines of its windows. `across` runs from the middle (0) to the edge (1).
class CabinShape {
public:
    CabinShape(const BodyShape& body, const CabinRecipe& recipe, Fineness fineness);

    Vec3 Top(float t, float across) const;
    // Where the side stands on the body.
    Vec3 Foot(float t) const;
    std::vector<MeshBuilder::Ring> Rings() const;

    void CutWindows(Shell& shell) const;
    // Seen from above, as (x, z).
    Outline Footprint() const;

    const CabinRecipe& recipe;

private:
    float FootHalfWidth(float t) const;
    float Sweep(float t) const;
    // Where the side ends and starts to round into the roof.
    Vec3 Eave(float t) const;
    // The two places, and the rings' places between them.
    std::vector<float> Between(float from, float to) const;
    void CutPane(Shell& shell, const Projection& view, const Outline& outline, Shell::Coat frame) const;
    void CutSideWindow(Shell& shell) const;
    void CutScreen(Shell& shell, float from, float to) const;

    const BodyShape& body;
    Fineness fineness;
    float height = 0;
    std::vector<float> stations;
};

}  // namespace nm
