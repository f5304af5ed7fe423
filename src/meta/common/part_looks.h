#pragma once

#include "engine/ui/sprite.h"

namespace nm {

struct ColorModel;
struct ItemDataBase;
struct PlateModel;
struct RimModel;
struct SpoilerModel;
struct TireModel;

// A part of any kind, as a prize shows it. Each kind converts to it.
struct PartLook {
    PartLook(const ColorModel& paint);
    PartLook(const RimModel& rim);
    PartLook(const TireModel& tyre);
    PartLook(const SpoilerModel& spoiler);
    PartLook(const PlateModel& plate);

    const ItemDataBase& part;
    const char* kind;
    Sprite picture;
};

}  // namespace nm
