#pragma once

#include "engine/scene/component.h"

namespace nm {

// Marks a vehicle for the rain, which draws its spray and mirrors its lamps in the road. It costs nothing when dry.
class Wake : public Component {
public:
    explicit Wake(const Bounds& body) : body(body) {}

    const Bounds body;

    // Measures the speed since the last call.
    void Track(float delta);
    float speed() const { return speed_; }

private:
    void OnEnable() override;
    void OnDisable() override;

    PreciseVec3 lastPosition{0};
    float speed_ = 0;
};

}  // namespace nm
