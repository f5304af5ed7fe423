#include "world/vehicles/vehicle_nitro.h"

#include "engine/base/time.h"
#include "engine/physics/rigidbody.h"
#include "world/race_link.h"
#include "world/vehicles/vehicle_controller.h"

namespace nm {

VehicleNitro::VehicleNitro(Rigidbody& body, VehicleController& vehicleController, const RaceLink& race)
    : body(body), vehicleController(vehicleController) {
    boostSnd.condition = [this, &race] { return _boosting && race.isRace() && useEffect; };
}

void VehicleNitro::SetBoostSuccess(bool boosting) {
    if (std::exchange(_boosting, boosting) == boosting) return;
    boosting ? StartBoost() : EndBoost();
}

void VehicleNitro::StartBoost() {
    vehicleController.maxSpeedOrigin *= nitroScaleSpeed;
}

void VehicleNitro::EndBoost() {
    vehicleController.maxSpeedOrigin /= nitroScaleSpeed;
}

void VehicleNitro::Update() {
    boostSnd.Update();
    // While time stands still no step uses the pushes up, and they would all be let go at once.
    if (!_boosting || Time::delta() == 0) return;
    body.AddForce(transform().forward() * (nitroForce * Time::fixedDelta()), ForceMode::Acceleration);
}

}  // namespace nm
