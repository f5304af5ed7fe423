/*
 * Finds a part's thumbnail by the fields that decide its look: the colour of a paint, the model of
 * a rim, tyre or spoiler, a plate's model with its number colour.
 */
#include "core/ui/pictures.h"

#include "art/cars/thumbnails.h"
#include "core/data/catalogues/part_data.h"

namespace nm {

Sprite PictureOf(const ColorModel& paint) {
    return Thumbnails::Paint(paint.color);
}

Sprite PictureOf(const RimModel& rim) {
    return Thumbnails::Rim(rim.model);
}

Sprite PictureOf(const TireModel& tire) {
    return Thumbnails::Tyre(tire.model);
}

Sprite PictureOf(const SpoilerModel& spoiler) {
    return Thumbnails::Spoiler(spoiler.model);
}

Sprite PictureOf(const PlateModel& plate) {
    return Thumbnails::Plate(plate.model, plate.colorOfNumber);
}

}  // namespace nm
