/*
 * Derives a car's picture from its model and paint, and a class's plate from a single colour, so
 * that changing the colour changes the plate too.
 */
#include "core/ui/car_looks.h"

#include "art/cars/thumbnails.h"
#include "core/data/catalogues/find_by.h"
#include "core/data/data_manager.h"
#include "core/ui/kit/theme.h"

namespace nm {

Sprite CarPicture(const CarModel& car) {
    const auto& paints = TheData().colorData.listColor;
    // An index that matches no paint falls back to the first one, so the list must not be empty.
    const ColorModel* paint = FindBy(paints, &ColorModel::ID, car.CurrentColorIndex);
    return Thumbnails::Car(car.model, (paint ? *paint : paints.front()).color);
}

Color ClassColor(CarClass carClass) {
    // A, B, C, D, S, SS.
    constexpr Color ByClass[]{Color::Hex(0xFFD52E), Color::Hex(0x5FE3FF), Color::Hex(0x8CF0A8),
                              Color::Hex(0xCBD3EE), Color::Hex(0xFF8F7A), Color::Hex(0xE79BFF)};
    // Indexed by the enum's value: a new or moved class needs the same change in the table.
    return ByClass[static_cast<size_t>(carClass)];
}

PanelStyle ClassPlate(CarClass carClass) {
    const Color color = ClassColor(carClass);
    PanelStyle plate = Looks::Rounded(Looks::Raised(color, Lerp(color, Theme::Ink, 0.2f), 0.7f), 10);
    plate.shadowDrop /= 2;
    return plate;
}

}  // namespace nm
