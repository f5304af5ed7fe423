/*
 * Keeps a waypoint's right vector and its marker child in step, whichever of the two was changed.
 */
#include "world/road/basic_waypoint.h"

namespace nm {

void BasicWaypoint::UpdateRightVector() {
    if (rightDir) return;
    const auto& children = gameObject().children();
    // An existing first child is taken as the marker.
    rightDir = children.empty() ? &gameObject().CreateChild("rightDir") : children.front();
}

void BasicWaypoint::SyncToTransform() {
    transform().SetRotation(LookRotation(glm::cross(rightVector, upVector), upVector));
    // Turning the object carries its children round, so the marker is placed again afterwards.
    UpdateByVector();
}

void BasicWaypoint::UpdateByVector() {
    UpdateRightVector();
    rightDir->transform().SetPosition(transform().position() + radius * rightVector);
}

void BasicWaypoint::UpdatebyTransform() {
    UpdateRightVector();
    rightVector = Normalized(rightDir->transform().position() - transform().position());
}

}  // namespace nm
