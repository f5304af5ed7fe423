#include "art/cars/vehicle_model.h"

#include "art/cars/cache.h"
#include "art/cars/wheel_meshes.h"

namespace nm {
namespace {

void AddFixedWheels(MeshData& body, const VehicleRecipe& recipe) {
    const MeshData wheel = WheelMeshes::Plain(Fineness::Far);
    for (const float axle : recipe.axles) {
        const Vec3 hub = BodyShape(recipe).WheelCenter(axle);
        for (const float side : {-1.f, 1.f}) {
            const Vec3 size{side * recipe.wheelWidth, recipe.wheelRadius, recipe.wheelRadius};
            body.Append(wheel, Compose({side * (hub.x + 0.02f), hub.y, hub.z}, NoRotation, size));
        }
    }
}

// Leaves the panes' colour to their material, and lays them out for the cracks of broken glass.
void PrepareGlass(MeshData& glass) {
    Finish finish = Coats::BrushOf(Coats::Glass).finish;
    finish.paint = 1;
    for (Vertex& vertex : glass.vertices) {
        vertex.color = Colors::White;
        vertex.finish = Vertex::Pack(finish);
        const Vec3& at = vertex.position;
        vertex.uv =
            std::abs(vertex.normal.x) > 0.7f ? Vec2{at.z, at.y} : Vec2{at.x, at.z - at.y * Sign(vertex.normal.z)};
    }
}

VehicleModel Make(const std::string& file, Fineness fineness) {
    VehicleRecipe recipe = VehicleRecipe::Read(Json::Load(file));
    VehicleMeshes meshes = VehicleMesher::Build(recipe, fineness);
    if (fineness == Fineness::Far && !recipe.hovers) AddFixedWheels(meshes.body, recipe);
    PrepareGlass(meshes.glass);
    VehicleModel model{std::move(recipe), meshes.mounts, VehicleLights(meshes), nullptr, nullptr, {}};
    model.body = std::make_shared<Mesh>(std::move(meshes.body));
    model.glass = std::make_shared<Mesh>(std::move(meshes.glass));
    for (MeshData& part : meshes.looseParts) {
        const Vec3 middle = part.ComputeBounds().center();
        for (Vertex& vertex : part.vertices) vertex.position -= middle;
        model.looseParts.push_back({middle, std::make_shared<Mesh>(std::move(part))});
    }
    return model;
}

}  // namespace

std::shared_ptr<const VehicleModel> VehicleModel::Get(const std::string& file, Fineness fineness) {
    using Key = std::pair<std::string, Fineness>;
    static Cache<Key, std::shared_ptr<const VehicleModel>> kept;
    static WeakCache<Key, const VehicleModel> held;
    const auto make = [&] { return std::make_shared<const VehicleModel>(Make(file, fineness)); };
    const bool keeps = fineness == Fineness::Traffic || fineness == Fineness::Far;
    return keeps ? kept.Get({file, fineness}, make) : held.Get({file, fineness}, make);
}

}  // namespace nm
