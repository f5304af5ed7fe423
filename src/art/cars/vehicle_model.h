#pragma once

#include "art/cars/vehicle_lights.h"

namespace nm {

// Everything that the vehicles of one recipe share at one fineness.
struct VehicleModel {
    // `file` is the recipe's asset name. Made on first use. Traffic, which every race has, is kept; the finer models
    // of the cars, many and large, are kept only while something holds them.
    static std::shared_ptr<const VehicleModel> Get(const std::string& file, Fineness fineness);
    // Has the helpers make a finer model's meshes beside the frames, so that `Get` only wraps them on the main thread,
    // which alone makes meshes. What it answers holds the making, and then the model, while it is held.
    static std::shared_ptr<const void> Prepare(const std::string& file, Fineness fineness);

    // A piece that can fall off, centred on its own origin.
    struct LoosePart {
        Vec3 position;
        MeshPtr mesh;
    };

    VehicleRecipe recipe;
    VehicleMounts mounts;
    VehicleLights lights;
    MeshPtr body;  // at Fineness::Far, with its wheels
    MeshPtr glass;
    std::vector<LoosePart> looseParts;
};

}  // namespace nm
