#pragma once

namespace nm {

class GameObject;

// Builds the scene "gara_F": the showroom, its camera and its controller.
void BuildGarageScene(GameObject& root);

}  // namespace nm
