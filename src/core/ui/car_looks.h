#pragma once

#include "core/data/game_enums.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"

namespace nm {

struct CarModel;

// The car in the paint that it wears, 16:9 on a clear background.
Sprite CarPicture(const CarModel& car);

// Each class has a light colour of its own, on which dark letters read well.
Color ClassColor(CarClass carClass);
PanelStyle ClassPlate(CarClass carClass);

}  // namespace nm
