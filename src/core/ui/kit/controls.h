#pragma once

#include "core/ui/kit/elements.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"

namespace nm {

// These two stretch across.
Widget<Slider> AddSlider(Parent parent, std::string name);
Widget<InputField> AddInputField(Parent parent, std::string name);
// A switch, off to begin with.
Widget<Toggle> AddToggle(Parent parent, std::string name);

}  // namespace nm
