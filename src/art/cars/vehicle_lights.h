#pragma once

#include "art/cars/vehicle_mesher.h"
#include "engine/render/mesh_renderer.h"

namespace nm {

// The soft meshes that go with a vehicle: its switched lamps with their glows, and the shade under it.
struct VehicleLights {
    explicit VehicleLights(const VehicleMeshes& meshes);

    MeshPtr night;  // head and tail lamps, and the beam on the road
    MeshPtr brakes;
    MeshPtr leftBlinker;
    MeshPtr rightBlinker;
    MeshPtr redBeacon;  // null without one, as is the blue
    MeshPtr blueBeacon;
    MeshPtr shadow;
    MeshPtr longShadow;

    // A pool of coloured light under a hovering craft.
    static MeshPtr Underglow(const Bounds& bounds, Color color);

    // Each makes a child that draws the mesh. A lamp starts switched off.
    static GameObject& AddLamp(GameObject& parent, std::string name, MeshPtr mesh);
    static GameObject& AddShadow(GameObject& parent, std::string name, MeshPtr mesh);
};

}  // namespace nm
