#pragma once

namespace nm {

class GameObject;

constexpr const char* FirstSceneName = "splash";

// Shows the game's name while the base scene loads.
void BuildFirstScene(GameObject& root);

}  // namespace nm
