#pragma once

#include "engine/render/camera.h"

namespace nm {

class ParticleSystem;

// How the car sits in the picture on a 16:9 screen.
struct Framing {
    float fieldOfView = 30;
    Vec2 shift{0};  // in half screens

    // Keeps the car the same size and place among the controls on a screen of any shape.
    Lens LensFor(float aspect) const;
};

// The hall of the garage scene. The floor is at Y = 0, and a car on the stand points along +Z.
struct Showroom {
    GameObject* stand = nullptr;
    // Upside down under the floor: what is put here is the floor's reflection.
    GameObject* mirroredStand = nullptr;

    ParticleSystem* unlockCarParticle = nullptr;
    ParticleSystem* selectCar = nullptr;
    ParticleSystem* upgradeParticle = nullptr;
    ParticleSystem* buyItem = nullptr;
};

// Builds the hall with its light, the city outside and the effects.
Showroom BuildShowroom(GameObject& parent);

}  // namespace nm
