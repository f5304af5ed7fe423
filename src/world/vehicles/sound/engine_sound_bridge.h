#pragma once

#include "engine/scene/component.h"

namespace nm {

class Gearbox;
class LayeredSoundBase;
class VehicleController;

// Tells a car's layered engine sound what the car is doing, and lifts off the gas for a moment at each gear change.
class EngineSoundBridge : public Component {
public:
    EngineSoundBridge(LayeredSoundBase& layeredSound, const VehicleController& vehicle, Transform& bodywork)
        : layeredSound(layeredSound), vehicle(vehicle), bodywork(bodywork) {}

    float waitAtShifting = 0.2f;  // seconds

    void _OnStart(float maxRpm, const Gearbox& gears, float scaleVolume = 1);
    void _OnUpdate();

private:
    Sequence Shift();

    LayeredSoundBase& layeredSound;
    const VehicleController& vehicle;
    Transform& bodywork;
    const Gearbox* gearbox = nullptr;
    int lastGear = 0;
    RunningSequence shifting;
};

}  // namespace nm
