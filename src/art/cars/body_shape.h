#pragma once

#include "art/cars/fineness.h"
#include "art/cars/vehicle_recipe.h"

namespace nm {

// The right half of a vehicle's body below the glass, as a smooth surface. `t` runs from the tail (0) to the nose (1).
// Cross-sections are laid out flat, and then bent to the sweep and the profile of the two ends.
class BodyShape {
public:
    explicit BodyShape(const VehicleRecipe& recipe) : recipe(recipe) {}

    float Z(float t) const;
    float T(float z) const;
    float HalfWidth(float t) const { return recipe.width / 2 * recipe.plan.Evaluate(t); }
    // The height at a share of the way from the floor to the shoulder.
    float Height(float t, float share) const;
    float HalfWidthAt(float t, float y) const;
    float DeckHeight(float t, float x) const;
    Vec3 Bent(const Vec3& flat) const;

    float archRadius() const { return recipe.wheelRadius + recipe.archGap; }
    // The middle of the right wheel.
    Vec3 WheelCenter(float axle) const;

    // From the middle of the tail to the middle of the nose; each runs from the sill up and over to X = 0.
    std::vector<MeshBuilder::Ring> Rings(Fineness fineness) const;

    const VehicleRecipe& recipe;

private:
    float FlankInset(float share) const;
    float NearnessToWheel(const Vec3& point) const;
    std::vector<Vec2> Section(float t, Fineness fineness) const;
    MeshBuilder::Ring Place(const std::vector<Vec2>& section, float t) const;
    std::vector<MeshBuilder::Ring> EndRings(bool isNose, Fineness fineness) const;
};

}  // namespace nm
