#pragma once

#include <map>

#include "art/cars/body_view.h"
#include "art/cars/cabin_shape.h"

namespace nm {

// A vehicle's size, and the places where things are fitted to it.
struct VehicleMounts {
    Bounds bounds;
    Vec3 plate{0};
    Vec3 spoiler{0};
    float spoilerHalfSpan = 0;
    std::vector<Vec3> exhausts;
    Vec3 driverEye{0};
    Vec3 steeringWheel{0};
    Vec3 bonnet{0};
};

struct VehicleMeshes {
    MeshData body;
    MeshData glass;  // part of the body on traffic
    std::vector<MeshData> looseParts;
    // The faces of each kind of lamp, by coat. The body has them too.
    std::map<Shell::Coat, MeshData> lamps;
    VehicleMounts mounts;
};

// Turns a recipe into meshes: lofts the body and the glasshouse, cuts the details into them and adds the solid pieces.
class VehicleMesher {
public:
    static VehicleMeshes Build(const VehicleRecipe& recipe, Fineness fineness);

private:
    VehicleMesher(const VehicleRecipe& recipe, Fineness fineness);

    Shell& ShellFor(const BodyView& view, const Json& detail);
    void AddDetail(const Json& detail);
    Outline OutlineOf(const Json& detail, const BodyView& view, const Vec2& shift) const;
    void CutDetail(const Json& detail, const Vec2& shift);
    void AddSolid(const Json& detail, const Vec3& shift);
    void CutArch(float axle);
    void AddUnderside();
    void AddMirrors();
    void AddInterior();
    void FindMounts();
    void Simplify(Shell& shell) const;
    MeshData BothHalves(const std::function<bool(Shell::Coat)>& wanted) const;
    VehicleMeshes Assemble();
    Brush BrushOf(Shell::Coat coat) const { return Coats::BrushOf(coat, recipe.accent); }

    const VehicleRecipe& recipe;
    const Fineness fineness;
    const BodyShape body;
    const std::vector<MeshBuilder::Ring> bodyRings;
    Shell bodyShell;
    std::optional<CabinShape> cabin;
    std::optional<Shell> cabinShell;
    MeshBuilder solids;
    std::map<std::string, MeshBuilder> looseParts;
    VehicleMounts mounts;
};

}  // namespace nm
