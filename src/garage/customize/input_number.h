#pragma once

#include <string>

#include "core/ui/kit/fwd.h"
#include "engine/base/signal.h"
#include "engine/ui/ui_component.h"

namespace nm {

// The panel on which the player types the text of the number plate, which all their cars wear. Hidden until opened.
class InputNumber : public UiComponent {
public:
    InputNumber();

    Signal<> onClosed;

    void OnInputNumber();

private:
    void OnValueChange();
    void GetText();
    void OnCancel();
    void OnApply();

    PopupFrame* frame;
    InputField* userInput;
    std::string textPlate;
};

}  // namespace nm
