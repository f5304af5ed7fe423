/*
 * Loads a vehicle's recipe, has it meshed and shares the finished model among all who ask for the
 * same file and fineness. Prepare starts the heavy work on a helper and returns a token; Get later
 * finds that work through Makings, wraps the data into meshes and caches the model. The token must
 * be held until then, since Makings refers to it weakly. The maps have no locks, so helpers run
 * MakeData alone and never touch them.
 */
#include "art/cars/vehicle_model.h"

#include "art/cars/cache.h"
#include "art/cars/wheel_meshes.h"
#include "engine/base/threads.h"

namespace nm {
namespace {

void AddFixedWheels(MeshData& body, const VehicleRecipe& recipe) {
    const MeshData wheel = WheelMeshes::Plain(Fineness::Far);
    for (const float axle : recipe.axles) {
        const Vec3 hub = BodyShape(recipe).WheelCenter(axle);
        for (const float side : {-1.f, 1.f}) {
            // The plain wheel is scaled to the recipe, with a negative width to mirror it on the
            // left. The wheels stand 2 cm further out because a Far body has no arches to show
            // them.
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
        // Side panes are laid out by length and height. On sloping ones the drop is added to the
        // run: a windscreen going from z 0.2, y 1.3 to z 0.9, y 0.9 spans -1.1 to 0, where z alone
        // would give 0.7 and stretch the cracks.
        vertex.uv =
            std::abs(vertex.normal.x) > 0.7f ? Vec2{at.z, at.y} : Vec2{at.x, at.z - at.y * Sign(vertex.normal.z)};
    }
}

// What the helpers make of a model: all but its meshes, which only the main thread makes and lets go.
struct ModelData {
    VehicleRecipe recipe;
    VehicleMeshes meshes;
};

ModelData MakeData(const std::string& file, Fineness fineness) {
    VehicleRecipe recipe = VehicleRecipe::Read(Json::Load(file));
    VehicleMeshes meshes = VehicleMesher::Build(recipe, fineness);
    // The bounds have been measured by now, so these wheels do not count in them.
    if (fineness == Fineness::Far && !recipe.hovers) AddFixedWheels(meshes.body, recipe);
    PrepareGlass(meshes.glass);
    return {std::move(recipe), std::move(meshes)};
}

VehicleModel Wrap(ModelData data) {
    VehicleMeshes& meshes = data.meshes;
    VehicleModel model{std::move(data.recipe), meshes.mounts, VehicleLights(meshes), nullptr, nullptr, {}};
    model.body = std::make_shared<Mesh>(std::move(meshes.body));
    model.glass = std::make_shared<Mesh>(std::move(meshes.glass));
    for (MeshData& part : meshes.looseParts) {
        const Vec3 middle = part.ComputeBounds().center();
        // The part is centred on its own middle, so that it turns about itself once it flies off;
        // the middle is kept to put it in its place until then.
        for (Vertex& vertex : part.vertices) vertex.position -= middle;
        model.looseParts.push_back({middle, std::make_shared<Mesh>(std::move(part))});
    }
    return model;
}

// A model that the helpers are making for whoever holds this; once wrapped, it holds the model for them.
struct Making {
    Helpers::Task<ModelData> data;
    std::shared_ptr<const VehicleModel> model;
};

using Key = std::pair<std::string, Fineness>;

std::map<Key, std::weak_ptr<Making>>& Makings() {
    static std::map<Key, std::weak_ptr<Making>> makings;
    return makings;
}

// What the helpers made, wrapped; or, where nobody holds a making, the whole model made here.
std::shared_ptr<const VehicleModel> Make(const Key& key) {
    const auto found = Makings().find(key);
    const std::shared_ptr<Making> making = found != Makings().end() ? found->second.lock() : nullptr;
    // The entry goes whether or not it is still alive, so a later request cannot find work already
    // used up.
    if (found != Makings().end()) Makings().erase(found);
    if (!making) return std::make_shared<const VehicleModel>(Wrap(MakeData(key.first, key.second)));
    // The making keeps the model too, so whoever holds the token from Prepare keeps the model
    // alive in the weak cache.
    making->model = std::make_shared<const VehicleModel>(Wrap(making->data.Get()));
    return making->model;
}

Cache<Key, std::shared_ptr<const VehicleModel>>& Kept() {
    static Cache<Key, std::shared_ptr<const VehicleModel>> kept;
    return kept;
}

WeakCache<Key, const VehicleModel>& Held() {
    static WeakCache<Key, const VehicleModel> held;
    return held;
}

// These stay in memory for good; models of other finenesses go when their last holder lets go.
bool IsKept(Fineness fineness) {
    return fineness == Fineness::Traffic || fineness == Fineness::Far;
}

}  // namespace

std::shared_ptr<const VehicleModel> VehicleModel::Get(const std::string& file, Fineness fineness) {
    const Key key{file, fineness};
    const auto make = [&key] { return Make(key); };
    return IsKept(fineness) ? Kept().Get(key, make) : Held().Get(key, make);
}

std::shared_ptr<const void> VehicleModel::Prepare(const std::string& file, Fineness fineness) {
    const Key key{file, fineness};
    // A kept model needs no token to stay alive, so it is made here at once, without a helper.
    if (IsKept(fineness)) return Get(file, fineness);
    if (std::shared_ptr<const VehicleModel> held = Held().Find(key)) return held;
    std::weak_ptr<Making>& entry = Makings()[key];
    // A second caller shares the work already under way.
    if (std::shared_ptr<Making> making = entry.lock()) return making;
    auto making = std::make_shared<Making>();
    // The key is copied into the task, which may run on after this call has returned.
    making->data = Helpers::Task<ModelData>::Start([key] { return MakeData(key.first, key.second); });
    entry = making;
    return making;
}

}  // namespace nm
