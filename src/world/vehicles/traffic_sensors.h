#pragma once

#include <array>
#include <optional>

#include "engine/base/ref.h"
#include "engine/physics/casts.h"

namespace nm {

class AIController;
class Transform;

// The rival's eyes: three casts ahead find a car in the way, and casts to the sides find a way past it.
class TrafficSensors {
public:
    // As a steering input.
    enum Side { Left = -1, Undecided = 0, Right = 1 };

    // Where the casts start, in the car's space: the right front corner. The others are its mirror and their middle.
    Vec3 rightSensor{1, 0.6f, 2};  // metres
    float sensorLength = 5;        // metres
    float sensorRadius = 0.1f;     // metres
    LayerMask layerMask = MaskOf(Layer::Traffic);
    float laneWidth = 4;  // metres

    // How far ahead it looks: further when fast, and further again in the lane of the fastest oncoming traffic.
    float Reach(float speed, bool atOncomingEdge) const;
    // Nothing if the way is clear; Undecided if every side is blocked.
    std::optional<Side> Sense(const Transform& car, const Vec3& direction, float reach);
    // In degrees, off the nose: the way to a point `lead` metres beyond an obstacle, which is `reach` metres away. For
    // an obstacle well to one side the two lengths cannot meet, and the cast runs straight ahead.
    static float SideAngle(float obstacleDistance, float lead, float reach);

private:
    // A cast aimed beside the last traffic car seen.
    struct SideCheck {
        float length = 20;  // metres
        float angle = 30;   // degrees
    };
    enum Range { Near, Far };

    std::optional<RaycastHit> Cast(const Transform& car, int sensor, const Vec3& direction, float length) const;
    Side Notice(const Transform& car, const Collider& obstacle, Side preferred);
    void CalculateSensorLength(const Vec3& car, const Vec3& obstacle);
    Side Prioritize(const Transform& car, Side side) const;
    bool IsFree(const Transform& car, Side side, Range range) const;

    Ref<AIController> tempAiController;
    std::array<SideCheck, 2> leftChecks;  // by range
    std::array<SideCheck, 2> rightChecks;
};

}  // namespace nm
