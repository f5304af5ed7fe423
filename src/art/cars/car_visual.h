#pragma once

#include <array>
#include <string>
#include <vector>

#include "art/cars/fineness.h"
#include "engine/render/mesh_renderer.h"

namespace nm {

// How finely a car is built, and with which extras. The showroom form has no switched lamps and no loose parts.
enum class CarForm { Showroom, Race, Rival };

Fineness FinenessOf(CarForm form);

class PlateNumber;

struct WheelVisual {
    // At the wheel's centre, unturned: move it, steer it about Y and spin it about X. A hovering craft's is empty.
    GameObject* hub = nullptr;
    GameObject* model = nullptr;  // the hub's only child
    // Under the model; each holds one child, from CarParts.
    GameObject* tyreSlot = nullptr;
    GameObject* rimSlot = nullptr;
    float radius = 0;
    float width = 0;
};

// The looks of one car. The origin is on the ground midway between the axles, and the nose points along +Z. Points are
// in that space. A pointer is null only where its comment says so.
struct CarVisual {
    enum Wheel { FrontLeft, FrontRight, RearLeft, RearRight };

    CarForm form = CarForm::Showroom;
    Bounds bounds;  // of the bodywork, without mirrors and spoiler
    bool hovers = false;

    GameObject* root = nullptr;  // everything but the shadow: hide it to flicker
    GameObject* body = nullptr;  // under the root, everything but the wheels: lean it
    GameObject* shadow = nullptr;
    // Its mesh is shared by all cars of the model: dent a copy.
    MeshRenderer* bodyRenderer = nullptr;
    MeshRenderer* glass = nullptr;
    Material brokenGlass;
    // Bumpers and the like that can fall off. Each is centred on its own object.
    std::vector<MeshRenderer*> looseParts;
    std::array<WheelVisual, 4> wheels;

    GameObject* spoilerSlot = nullptr;     // null on a car that takes no spoiler
    GameObject* factorySpoiler = nullptr;  // beside the slot; null on a car built without one
    std::string factoryRim;
    std::string factoryTyre;
    GameObject* plateSlot = nullptr;
    PlateNumber* plateNumber = nullptr;
    GameObject* steeringWheel = nullptr;  // turns about its local Z; null on a rival

    // Inactive at first; null in the showroom form. The head lights include their beam and the tail lamps' glow.
    GameObject* headLights = nullptr;
    GameObject* brakeLights = nullptr;
    GameObject* leftBlinker = nullptr;
    GameObject* rightBlinker = nullptr;
    // Null except on a police car.
    GameObject* blueBeacon = nullptr;
    GameObject* redBeacon = nullptr;

    std::vector<Vec3> exhausts;  // the mouths of the pipes, which point along -Z
    Vec3 driverEye{0};
    Vec3 bonnet{0};  // on the surface, just ahead of the windscreen
};

// Builds the car of assets/cars/models/<model>.json under `parent`, in its factory paint and parts. Meshes are made
// on first use and kept. Throws AssetError.
CarVisual BuildCar(GameObject& parent, const std::string& model, CarForm form);

// Makes ahead what building that car takes longest over, its model's meshes, and holds them while the answer lives:
// a car built meanwhile is built quickly.
std::shared_ptr<const void> PrepareCar(const std::string& model, CarForm form);

// Gives the body, the loose parts and the spoiler a paint from CarParts::Paint.
void PaintCar(const CarVisual& car, const Material& paint);

}  // namespace nm
