#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nm {

class Graphic;

// The key P hides everything drawn under its object, for a clean screenshot, and brings it back.
class HideUI : public Component {
public:
    explicit HideUI(bool needsDebugMode = true) : needsDebugMode(needsDebugMode) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Conceal();
    void Reveal();

    bool needsDebugMode;
    std::vector<Ref<Graphic>> concealed;
};

}  // namespace nm
