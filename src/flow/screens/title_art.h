#pragma once

#include "core/ui/kit/kit.h"

// The pictures that the screens of the start-up share.
namespace nm {

// A highway at sunset, covering the parent.
Widget<Image> AddTitleBackdrop(Parent parent, std::string name = "imageBackground");
// The game's name, 1100 x 260.
Widget<RectTransform> AddLogo(Parent parent);

}  // namespace nm
