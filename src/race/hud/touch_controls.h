#pragma once

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

class InputManager;

// The pedals, the arrows and the nitro button, with the distance beside them. They light up for their keys too.
class TouchControls : public UiComponent {
public:
    explicit TouchControls(InputManager& inputManager);

    Button *gasBtn, *brakeBtn, *leftSteerBtn, *rightSteerBtn;
    GameObject* nitroObject;  // holds the next two
    Button *nitroBtn, *nitroAdReward;
    Arc* nitroSlider;
    Text *nitroCountText, *distanceText;

    // The pedals go to the side that the setting names, and the rest to the other. Tilting needs no arrows.
    void Arrange(ControlVihecle setting);

private:
    void Update() override;
    void AddNitro();
    void Bind();
    void Steer();
    Sequence ReleaseBoost();

    InputManager& inputManager;
    RectTransform *DirectControl, *Distance;
    RunningSequence releasing;
};

}  // namespace nm
