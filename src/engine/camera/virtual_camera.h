#pragma once

#include "engine/camera/dolly_path.h"
#include "engine/render/camera.h"

namespace nm {

// Where a camera is and what it sees.
struct CameraPose {
    PreciseVec3 position{0};
    Quat rotation = NoRotation;
    Lens lens;
};

// A shot that a CameraRig can take. It rides its dolly, or else follows its target, or else stands where its object
// does; it looks at `lookAt`, or else along its object's +Z. Lags are seconds of game time.
class VirtualCamera : public Component {
public:
    struct Noise {
        float amplitudeGain = 0;  // degrees
        float frequencyGain = 1;
    };

    Lens lens;
    Noise noise;

    Ref<Transform> follow;
    Vec3 followOffset{0, 2, -6};  // along the target's heading, which never rolls
    float headingLag = 0;
    // The camera trails the target's moves across its heading, never those along it: at 100 m/s it would be lost.
    float sideLag = 0;
    float heightLag = 0;

    Ref<DollyPath> dolly;
    float pathPosition = 0;  // metres

    Ref<Transform> lookAt;
    Vec3 lookOffset{0};  // along the followed heading, or else in the target's space
    // The share of the screen's width, about its middle, in which a trailed target may stray before the camera turns.
    float deadZoneWidth = 0;

    // For the rig: moves the shot on by a frame. After a Cut, it starts afresh with nothing trailing.
    CameraPose Advance(float delta);
    void Cut() { settled = false; }

private:
    void Track(const Transform& target, float delta);
    Quat AimFrom(const PreciseVec3& position) const;
    Quat Tremor(float delta);

    bool settled = false;
    PreciseVec3 lastTargetPosition{0};
    Quat heading = NoRotation;
    Vec3 trail{0};  // along the heading
    float noiseTime = 0;
};

}  // namespace nm
