#pragma once

#include "engine/ui/sprite.h"

namespace nm {

struct CarModel;
struct ColorModel;
struct PlateModel;
struct RimModel;
struct SpoilerModel;
struct TireModel;

// The thumbnails of the catalogues' records. A car is shown in its own paint, whatever it wears now.
Sprite PictureOf(const CarModel& car);
Sprite PictureOf(const ColorModel& paint);
Sprite PictureOf(const RimModel& rim);
Sprite PictureOf(const TireModel& tire);
Sprite PictureOf(const SpoilerModel& spoiler);
Sprite PictureOf(const PlateModel& plate);

}  // namespace nm
