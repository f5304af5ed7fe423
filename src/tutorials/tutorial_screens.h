#pragma once

namespace nm {

class TutorialManager;
class UIManager;

// Builds this room's screens into the base scene, and over them the menu tutorials, which the flow and the wheel start.
TutorialManager& AddTutorialScreens(UIManager& ui);

}  // namespace nm
