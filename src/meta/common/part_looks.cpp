/*
 * Wraps a part model of any of five kinds in one display record with a kind name and a picture.
 * The record refers to the model and does not copy it, so the model must outlive it.
 */
#include "meta/common/part_looks.h"

#include "core/data/catalogues/part_data.h"
#include "core/ui/pictures.h"

namespace nm {

PartLook::PartLook(const ColorModel& paint) : part(paint), kind("Color"), picture(PictureOf(paint)) {}

PartLook::PartLook(const RimModel& rim) : part(rim), kind("Rim"), picture(PictureOf(rim)) {}

PartLook::PartLook(const TireModel& tyre) : part(tyre), kind("Tire"), picture(PictureOf(tyre)) {}

PartLook::PartLook(const SpoilerModel& spoiler) : part(spoiler), kind("Spoiler"), picture(PictureOf(spoiler)) {}

PartLook::PartLook(const PlateModel& plate) : part(plate), kind("Plate"), picture(PictureOf(plate)) {}

}  // namespace nm
