#pragma once

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "engine/base/signal.h"
#include "engine/ui/ui_component.h"

namespace nm {

// Asks whether to steer with buttons or by tilting.
class SelectControl : public UiComponent {
public:
    SelectControl();

    // Once for each showing.
    Signal<> onSelected;

    void OnStartShow();
    void OnSelectButton() { Select(ControlVihecle::Right); }
    void OnSelectTilt() { Select(ControlVihecle::TiltSteering); }

private:
    void Select(ControlVihecle control);

    Panel* backGround;
    Cell *btnControl, *btnTilt;
    bool canSelect = true;
};

}  // namespace nm
