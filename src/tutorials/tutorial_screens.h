#pragma once

namespace nm {

class UIManager;

// Builds this room's screens into the base scene.
void AddTutorialScreens(UIManager& ui);

}  // namespace nm
