#pragma once

#include "engine/scene/component.h"

namespace nm {

class Collider;

// A gate across the road that tells a race car that it has entered a tunnel, or left one.
class LightVehicleTrigger : public Component {
public:
    explicit LightVehicleTrigger(bool isOn = true);

    bool isOn;

private:
    void OnTriggerEnter(Collider& other) const;
};

}  // namespace nm
