#pragma once

#include "engine/scene/component.h"

namespace nm {

// One point of a path, on a child of the path's object.
class BasicWaypoint : public Component {
public:
    Ref<BasicWaypoint> nextPoint;  // may be the first of the next path
    float radius = 20;             // a car within this has arrived, and one beyond it has left the road
    int order = 0;                 // its index in its path
    Ref<GameObject> rightDir;      // a marker, one radius to the right
    Vec3 rightVector{0};
    Vec3 upVector = Axis::Up;

    // Makes sure that there is a marker.
    void UpdateRightVector();
    // Turns the object to match the two vectors.
    void SyncToTransform();
    // Moves the marker to match the right vector, and the other way round.
    void UpdateByVector();
    void UpdatebyTransform();
};

}  // namespace nm
