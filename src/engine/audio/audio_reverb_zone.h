#pragma once

#include "engine/audio/reverb.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace nm {

// Gives 3D sources an echo while the listener is near the object. Where zones overlap, the strongest is heard.
class AudioReverbZone : public Component {
public:
    ReverbPreset preset = ReverbPreset::Room;
    float minDistance = 10;  // in full within this
    float maxDistance = 15;  // gone beyond this

    Reverb ReverbAt(const Vec3& point) const {
        const float distance = glm::distance(point, transform().position());
        if (preset == ReverbPreset::Off || distance > maxDistance) return {};
        return {preset, 1 - InverseLerp(minDistance, maxDistance, distance)};
    }

private:
    void OnEnable() override { Roster<AudioReverbZone>::Add(*this); }
    void OnDisable() override { Roster<AudioReverbZone>::Remove(*this); }
};

}  // namespace nm
