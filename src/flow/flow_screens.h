#pragma once

namespace nm {

class UIManager;

// Builds this room's screens into the base scene.
void AddFlowScreens(UIManager& ui);

}  // namespace nm
