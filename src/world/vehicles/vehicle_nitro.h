#pragma once

#include "engine/scene/component.h"
#include "world/vehicles/sound/conditional_sound.h"

namespace nm {

class RaceLink;
class Rigidbody;
class VehicleController;

// A car's boost: while the race has it on, the cap is raised, the car is pushed and a hiss fades in.
class VehicleNitro : public Component {
public:
    VehicleNitro(Rigidbody& body, VehicleController& vehicleController, const RaceLink& race);

    ConditionalSound boostSnd;
    float nitroScaleSpeed = 1.2f;
    float nitroForce = 100;
    bool useEffect = false;  // the flames and the hiss

    bool boostSuccess() const { return _boosting; }
    void SetBoostSuccess(bool boosting);
    // These change the cap only.
    void StartBoost();
    void EndBoost();

private:
    void Update() override;

    Rigidbody& body;
    VehicleController& vehicleController;
    bool _boosting = false;
};

}  // namespace nm
