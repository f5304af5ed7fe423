#pragma once

#include "world/vehicles/sound/layered_sound_base.h"

namespace nm {

// The engine sound that follows the revs alone. Rivals have it.
class LayeredEngineSoundLite : public LayeredSoundBase {
public:
    explicit LayeredEngineSoundLite(LayeredSoundConfig config) : LayeredSoundBase(std::move(config)) {}

    void _OnUpdate() override { isCameraNear() ? UpdateMainLayers(revRatio()) : DestroyLayers(); }
};

}  // namespace nm
