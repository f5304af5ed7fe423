/*
 * Puts a thin trigger box across the road and copies isOn to the tunnel flag of any vehicle whose
 * collider enters it.
 */
#include "world/road/light_vehicle_trigger.h"

#include "art/roads/road_piece.h"
#include "engine/physics/collider.h"
#include "world/vehicles/vehicle_visual_stats.h"

namespace nm {

LightVehicleTrigger::LightVehicleTrigger(bool isOn) : isOn(isOn) {
    gameObject().SetLayer(Layer::Trigger);
    auto& gate = gameObject().AddComponent<BoxCollider>(Vec3{RoadLayout::Width, 6, 0.5f});
    gate.SetTrigger(true);
    gate.onTriggerEnter.Connect(*this, [this](Collider& other) { OnTriggerEnter(other); });
}

void LightVehicleTrigger::OnTriggerEnter(Collider& other) const {
    // The collider may sit on a child of the car, so the search goes up through its parents;
    // anything without the component is ignored.
    if (auto* lights = other.gameObject().GetComponentInParent<VehicleVisualStats>()) lights->onTunnel = isOn;
}

}  // namespace nm
