/*
 * Runs a car's particles. After each frame's updates the boost and throttle sets are matched to
 * their conditions, while impacts, pickups and the fire are played on call, moved into place
 * first. The throttle set needs the boost to be off, so the two conditions never hold together.
 */
#include "world/vehicles/vehicle_custom_effect.h"

#include "engine/render/particle_system.h"
#include "world/vehicles/vehicle_controller.h"
#include "world/vehicles/vehicle_nitro.h"
#include "world/vehicles/vehicle_standard_input.h"

namespace nm {
namespace {

constexpr float BurstHeight = 2;  // metres
// The item type indexes pickupBursts, so the count and the enum must change together.
static_assert(PickupKindCount == static_cast<int>(ItemType::GIFTBOX) + 1, "a burst for each kind of pickup");

void PlayAt(ParticleSystem& burst, const Vec3& position) {
    burst.transform().SetPosition(position);
    burst.Play();
}

}  // namespace

void ConditionalParticles::Update() const {
    for (ParticleSystem* system : particles) {
        const bool wanted = condition();
        // Acts only on a change, so that a running system is not started anew each frame.
        if (wanted != system->isEmitting()) wanted ? system->Play() : system->Stop();
    }
}

// The sets read the member `effects`, which is declared before them and so already filled. Their
// conditions hold references to nitro and driver, which must outlive this component.
VehicleCustomEffect::VehicleCustomEffect(CarEffects carEffects, VehicleController& vehicleController,
                                         const VehicleNitro& nitro, const VehicleStandardInput& driver)
    : effects(std::move(carEffects)),
      vehicleController(vehicleController),
      boostParticles{effects.boost, [&nitro] { return nitro.boostSuccess() && nitro.useEffect; }},
      throttlehParticles{effects.throttle,
                         [&nitro, &driver] { return driver.throttleInput > 0 && !nitro.boostSuccess(); }} {
    vehicleController.onImpact.Connect(*this, &VehicleCustomEffect::OnImpact);
}

void VehicleCustomEffect::LateUpdate() {
    boostParticles.Update();
    throttlehParticles.Update();
}

void VehicleCustomEffect::OnImpact() {
    effects.sparks->transform().SetRotation(LookRotation(-vehicleController.localImpactVelocity));
    PlayAt(*effects.sparks, transform().TransformPoint(vehicleController.localImpactPosition));
}

void VehicleCustomEffect::OnTriggerItem(ItemType itemType, const Vec3& position) const {
    PlayAt(*effects.pickupBursts[static_cast<size_t>(itemType)], position + Axis::Up * BurstHeight);
}

void VehicleCustomEffect::OnTriggerLetter(const Vec3& position) const {
    PlayAt(*effects.letterBurst, position + Axis::Up * BurstHeight);
}

void VehicleCustomEffect::PlayBrokenParticles(const Vec3& position) const {
    PlayAt(*effects.fire, position);
}

}  // namespace nm
