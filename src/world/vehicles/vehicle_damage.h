#pragma once

#include <vector>

#include "engine/physics/collision.h"
#include "engine/render/mesh_renderer.h"

namespace nm {

class DetachablePart;
class VehicleController;
struct Wheel;

// Makes collisions show on a car: broken glass, dents, and parts that work loose and fall off.
class VehicleDamage : public Component {
public:
    // Every mesh under `bodywork` can be dented.
    VehicleDamage(VehicleController& carController, GameObject& bodywork)
        : carController(carController), bodywork(bodywork) {}

    bool useDamage = true;
    float damageRadius = 0.5f;   // metres
    float maximumDamage = 0.5f;  // how far a vertex may move in all; 0 for no limit
    float damageMultiplier = 1;
    float randomizeVertices = 1;
    float minimumCollisionForce = 5;  // the least speed against the other's surface that dents
    Ref<MeshRenderer> glassMesh;
    Material glassBrokenMaterial;

    // Collects the meshes and the parts, once the car is dressed.
    void InitDamage();
    // The first step of a contact. After one is taken, others are ignored for a while.
    void Collision(const nm::Collision& collision);
    // Breaks the glass.
    void OnBroken();
    bool isBroken() const { return isBroken_; }
    // The wheel stops carrying the car, and a copy of its model rolls away.
    void DetachWheel(Wheel& wheel);

private:
    struct Panel {
        Ref<MeshRenderer> renderer;
        MeshPtr original;              // shared with every car of the model
        std::shared_ptr<Mesh> dented;  // made at the first dent
    };

    // `push` is in the car's space.
    void DeformMesh(Panel& panel, const nm::Collision& collision, const Vec3& push) const;
    Vec3 Dented(const Vec3& vertex, const Vec3& original, const Vec3& offset) const;

    VehicleController& carController;
    GameObject& bodywork;
    std::vector<Panel> panels;
    std::vector<Ref<DetachablePart>> detachableParts;
    double coolsDownAt = 0;  // unscaled time
    bool isBroken_ = false;
};

}  // namespace nm
