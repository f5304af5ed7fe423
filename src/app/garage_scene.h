#pragma once

namespace nm {

class GameObject;

constexpr char GarageSceneName[] = "gara_F";

// The showroom, its camera and its controller.
void BuildGarageScene(GameObject& root);

}  // namespace nm
