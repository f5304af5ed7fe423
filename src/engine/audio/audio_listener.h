#pragma once

#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace nm {

// The player's ears. The newest enabled one hears; with none, every source is heard as if it were 2D.
class AudioListener : public Component {
public:
    // The global volume, over everything that plays.
    static float volume() { return volume_; }
    static void SetVolume(float volume) { volume_ = Clamp01(volume); }

private:
    void OnEnable() override { Roster<AudioListener>::Add(*this); }
    void OnDisable() override { Roster<AudioListener>::Remove(*this); }

    static inline float volume_ = 1;
};

}  // namespace nm
