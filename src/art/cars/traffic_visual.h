#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace nm {

// The looks of one traffic vehicle. The origin is on the ground midway between the outer axles, and
// the nose points along +Z.
struct TrafficVisual {
    Bounds bounds;
    GameObject* root = nullptr;  // holds everything below
    MeshRenderer* bodyRenderer = nullptr;
    // The paints that suit it, for bodyRenderer->SetColor. It starts in the first.
    std::vector<Color> colors;
    // Each carries the wheels of both sides: spin it about X.
    std::vector<GameObject*> axles;
    float wheelRadius = 0;

    GameObject* shadows = nullptr;      // the parent of the next two
    GameObject* shortShadow = nullptr;  // active at first
    GameObject* longShadow = nullptr;   // for a low sun ahead
    // Inactive at first.
    GameObject* looseWheel = nullptr;  // one wheel, centred on its object, to fly off a wreck
    GameObject* nightLights = nullptr;
    GameObject* leftBlinker = nullptr;
    GameObject* rightBlinker = nullptr;
};

// Builds the vehicle of assets/cars/traffic/<model>.json under `parent`. Meshes are made on first use and kept.
// Throws AssetError.
TrafficVisual BuildTrafficVehicle(GameObject& parent, const std::string& model);

}  // namespace nm
