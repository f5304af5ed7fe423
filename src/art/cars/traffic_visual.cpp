/*
 * Builds a traffic vehicle from two versions of its model, a near one and a far one that takes
 * over with distance and also casts the shadow. The body, axles, a hidden loose wheel, shadows and
 * lamps all hang under one root. Meshes are shared between vehicles of a model, and the
 * TrafficVisual collects the objects that change while driving.
 */
#include "art/cars/traffic_visual.h"

#include "art/cars/cache.h"
#include "art/cars/car_parts.h"
#include "art/cars/vehicle_model.h"
#include "art/cars/wheel_meshes.h"
#include "art/effects/wake.h"

namespace nm {
namespace {

constexpr float FarMeshDistance = 55;  // metres
constexpr float ShadowDistance = 160;  // metres

// Bakes both wheels of an axle into one mesh, already at the recipe's size. It is centred on the
// axle, so that turning the object about X rolls the pair.
MeshPtr AxleMesh(const VehicleRecipe& recipe, float axle) {
    const MeshData wheel = WheelMeshes::Plain(Fineness::Traffic);
    // The arches of traffic are only painted on, so the wheels stand a little proud of them.
    const Vec3 hub{BodyShape(recipe).WheelCenter(axle).x + 0.025f, 0, 0};
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        mesh.At(Compose(hub, NoRotation, {recipe.wheelWidth, recipe.wheelRadius, recipe.wheelRadius}),
                [&] { mesh.Append(wheel); });
    });
    return mesh.TakeMesh();
}

GameObject& AddAxle(GameObject& parent, const VehicleRecipe& recipe, float axle) {
    // Keyed by the recipe's address, which works only because traffic models are kept: a freed
    // recipe's address could come back for another vehicle.
    static Cache<std::pair<const VehicleRecipe*, float>, MeshPtr> meshes;
    GameObject& object = parent.CreateChild("Axle");
    object.transform().SetLocalPosition({0, recipe.wheelRadius, BodyShape(recipe).Z(axle)});
    auto& renderer =
        object.AddComponent<MeshRenderer>(meshes.Get({&recipe, axle}, [&] { return AxleMesh(recipe, axle); }));
    // A null mesh means that nothing is drawn beyond this distance.
    renderer.farMeshes = {{FarMeshDistance, nullptr}};
    renderer.receivesShadows = false;
    return object;
}

// Hidden at first and placed over the wheel on the positive X side of the first axle. One
// unit-sized mesh serves all vehicles, so the size is set on the inner object and the outer one
// stays unscaled.
GameObject& AddLooseWheel(GameObject& parent, const VehicleRecipe& recipe) {
    static const MeshPtr mesh = std::make_shared<Mesh>(WheelMeshes::Plain(Fineness::Traffic));
    GameObject& wheel = parent.CreateChild("LooseWheel");
    wheel.SetActive(false);
    wheel.transform().SetLocalPosition(BodyShape(recipe).WheelCenter(recipe.axles.front()));
    GameObject& model = wheel.CreateChild("Model");
    model.transform().SetLocalScale({recipe.wheelWidth, recipe.wheelRadius, recipe.wheelRadius});
    model.AddComponent<MeshRenderer>(mesh);
    return wheel;
}

GameObject& AddShadow(GameObject& parent, std::string name, MeshPtr mesh) {
    GameObject& shadow = VehicleLights::AddShadow(parent, std::move(name), std::move(mesh));
    shadow.GetComponent<MeshRenderer>()->farMeshes = {{ShadowDistance, nullptr}};
    return shadow;
}

}  // namespace

TrafficVisual BuildTrafficVehicle(GameObject& parent, const std::string& modelKey) {
    const std::string file = "cars/traffic/" + modelKey + ".json";
    // Only a reference is taken here, unlike in BuildCar, so the model has to outlive this
    // statement by itself.
    const VehicleModel& model = *VehicleModel::Get(file, Fineness::Traffic);  // kept
    const MeshPtr farMesh = VehicleModel::Get(file, Fineness::Far)->body;
    TrafficVisual vehicle;
    vehicle.bounds = model.mounts.bounds;
    vehicle.colors = model.recipe.paints;
    vehicle.wheelRadius = model.recipe.wheelRadius;

    GameObject& root = parent.CreateChild(modelKey);
    vehicle.root = &root;
    root.AddComponent<Wake>(vehicle.bounds);
    // The first paint is used, so a recipe must list at least one.
    auto& body =
        root.CreateChild("Bodywork").AddComponent<MeshRenderer>(model.body, CarParts::Paint(vehicle.colors[0]));
    // It takes over just before the axles go, so that no wheel is ever missing.
    body.farMeshes = {{FarMeshDistance - model.mounts.bounds.size().z, farMesh}};
    body.castsShadows = true;
    body.shadowMesh = farMesh;
    body.receivesShadows = false;
    vehicle.bodyRenderer = &body;
    // One object per axle of the recipe, so vehicles with more than two need nothing special.
    for (const float axle : model.recipe.axles) vehicle.axles.push_back(&AddAxle(root, model.recipe, axle));

    vehicle.looseWheel = &AddLooseWheel(root, model.recipe);

    const VehicleLights& lights = model.lights;
    // Both shadows share a parent, so they can be moved or hidden together. The short one starts
    // visible and the long one hidden.
    vehicle.shadows = &root.CreateChild("Shadows");
    vehicle.shortShadow = &AddShadow(*vehicle.shadows, "Short", lights.shadow);
    vehicle.longShadow = &AddShadow(*vehicle.shadows, "Long", lights.longShadow);
    vehicle.longShadow->SetActive(false);
    vehicle.nightLights = &VehicleLights::AddLamp(root, "NightLights", lights.night);
    vehicle.leftBlinker = &VehicleLights::AddLamp(root, "LeftBlinker", lights.leftBlinker);
    vehicle.rightBlinker = &VehicleLights::AddLamp(root, "RightBlinker", lights.rightBlinker);
    return vehicle;
}

}  // namespace nm
