#pragma once

#include "art/cars/car_visual.h"
#include "engine/physics/rigidbody.h"
#include "world/vehicles/rigidbody_pause.h"
#include "world/vehicles/sound/vehicle_audio.h"
#include "world/vehicles/vehicle_controller.h"
#include "world/vehicles/vehicle_custom_effect.h"
#include "world/vehicles/vehicle_damage.h"
#include "world/vehicles/vehicle_nitro.h"
#include "world/vehicles/vehicle_standard_input.h"
#include "world/vehicles/vehicle_visual_stats.h"

namespace nm {

// The one handle on a race car, through which its components are reached. It also steadies the car after a collision.
class VehiclePropManager : public Component {
public:
    // The other components are on the object already.
    explicit VehiclePropManager(CarVisual visual);

    const CarVisual visual;
    VehicleController& vehicleController;
    RigidbodyPause& rigidbodyPause;
    Rigidbody& m_rigidbody;
    VehicleNitro& vehicleNitro;
    VehicleAudio& vehicleAudio;
    VehicleCustomEffect& vehicleCustomEffect;
    VehicleStandardInput& vehicleStandardInput;
    VehicleVisualStats& vehicleVisualStats;
    VehicleDamage& vehicleDamage;

    // The car is being steadied, and it was a traffic car that it hit.
    bool delayRotate = false;
    bool triggerAI = false;

    // Once, when the car is dressed.
    void LoadPop();
    // A crashed car cannot crash again until it is revived.
    void OnDead();
    void OnRevive() { vehicleController.isImmortal = false; }
    // Freezes the car, or lets it go: as it was going, or from rest.
    void SetPaused(bool paused, bool restoreMotion);
    // Lets the car coast for a moment. With `slowDown` it also stops spinning and keeps only that share of its speed.
    void PreventRotate(float scaleSpeed, bool slowDown, bool byTraffic);

private:
    void FixedUpdate() override;

    float delayRotateTime = 0;  // seconds
};

}  // namespace nm
