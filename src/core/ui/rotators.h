#pragma once

#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace nm {

enum class RotateType { X, Y, Z };

// Spins its object about one of its own axes.
class BasicRotate : public Component {
public:
    explicit BasicRotate(RotateType rotateType = RotateType::X, float speed = 10) : speed(speed) {
        axis[static_cast<int>(rotateType)] = 1;
    }

    float speed;  // degrees a second

private:
    void Update() override { transform().Rotate(axis * speed * Time::delta()); }

    Vec3 axis{0};
};

// Spins its object about the world's vertical.
class Rotate : public Component {
private:
    static constexpr float DegreesPerSecond = 100;

    void Start() override { angle = transform().eulerAngles(); }
    void Update() override {
        angle.y = Repeat(angle.y + DegreesPerSecond * Time::delta(), 360);
        transform().SetEulerAngles(angle);
    }

    Vec3 angle{0};
};

}  // namespace nm
