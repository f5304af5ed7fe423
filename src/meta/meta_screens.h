#pragma once

namespace nm {

class TutorialManager;
class UIManager;

// Builds this room's screens into the base scene. The wheel starts the upgrade lesson.
void AddMetaScreens(UIManager& ui, TutorialManager& tutorials);

}  // namespace nm
