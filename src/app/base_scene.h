#pragma once

namespace nm {

class GameObject;

constexpr const char* BaseSceneName = "base";

// The scene that stays under the garage and every race: the managers, and all the screens.
void BuildBaseScene(GameObject& root);

}  // namespace nm
