#pragma once

namespace nm {

class GameObject;
class ScreenStack;

// Adds the providers and their managers, as services.json sets them up, to the first scene. They outlive it. A second
// call does nothing.
void AddServices(GameObject& root);

// Builds this room's screens into the base scene.
void AddServiceScreens(ScreenStack& ui);

}  // namespace nm
