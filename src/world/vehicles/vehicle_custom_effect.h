#pragma once

#include <functional>
#include <vector>

#include "art/effects/car_effects.h"
#include "core/data/game_enums.h"
#include "engine/scene/component.h"

namespace nm {

class VehicleController;
class VehicleNitro;
class VehicleStandardInput;

// Particles that run for as long as a condition holds.
struct ConditionalParticles {
    std::vector<ParticleSystem*> particles;
    std::function<bool()> condition = [] { return false; };

    void Update() const;
};

// Plays a race car's particles and shows its bubbles.
class VehicleCustomEffect : public Component {
public:
    VehicleCustomEffect(CarEffects effects, VehicleController& vehicleController, const VehicleNitro& nitro,
                        const VehicleStandardInput& driver);

    const CarEffects effects;

    // Bursts above where a pickup stood.
    void OnTriggerItem(ItemType itemType, const Vec3& position) const;
    void OnTriggerLetter(const Vec3& position) const;
    void PlayBrokenParticles(const Vec3& position) const;
    void EnableShieldVFX(bool enable) const { effects.shield->SetActive(enable); }
    void EnableMagnetVFX(bool enable) const { effects.magnet->SetActive(enable); }

private:
    void LateUpdate() override;
    void OnImpact();

    const VehicleController& vehicleController;
    ConditionalParticles boostParticles;
    ConditionalParticles throttlehParticles;
};

}  // namespace nm
