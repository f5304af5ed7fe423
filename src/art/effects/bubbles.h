#pragma once

#include "engine/scene/game_object.h"

namespace nm {

// Both enclose a car of those bounds, and are inactive at first.
GameObject& BuildShieldBubble(GameObject& parent, const Bounds& car);
GameObject& BuildMagnetField(GameObject& parent, const Bounds& car);

}  // namespace nm
