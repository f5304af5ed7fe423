#pragma once

#include "engine/ui/sprite.h"

namespace nm {

struct ColorModel;
struct PlateModel;
struct RimModel;
struct SpoilerModel;
struct TireModel;

// The thumbnails of the catalogues' parts.
Sprite PictureOf(const ColorModel& paint);
Sprite PictureOf(const RimModel& rim);
Sprite PictureOf(const TireModel& tire);
Sprite PictureOf(const SpoilerModel& spoiler);
Sprite PictureOf(const PlateModel& plate);

}  // namespace nm
