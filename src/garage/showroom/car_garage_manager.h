#pragma once

#include "art/cars/car_visual.h"
#include "core/data/catalogues/car_data.h"
#include "core/data/catalogues/part_data.h"
#include "garage/showroom/cargarage_item.h"

namespace nm {

// Dresses a car, on the stand or in a race, in its saved parts or in one that is being tried on. It saves nothing.
// Whatever is given as null leaves the car as it is, unless a comment says otherwise.
class CarGarageManager : public Component {
public:
    // The car must lie under this component's object.
    explicit CarGarageManager(const CarVisual& visual);

    void LoadCarDataItems(const CarModel* carModel, bool isRace);

    void OnColorChanged(const ColorModel* color, bool isRace = false);
    void OnSizeChange(const CarModel& carModel);
    // Null takes the spoiler off, which brings back the one that the car was built with.
    void OnBodyKitChanged(const SpoilerModel* spoiler);
    void OnRimChange(SizeRim size, const RimModel* rim);
    void OnWheelChange(SizeRim size, const TireModel* tire);
    void OnPlateChange(const PlateModel* plate);
    void OnNumberChange(const std::string& number);

    void StartLightPolice();
    void StopLightPolice();

    const CarVisual visual;
    GameObject& shadowFake;

private:
    void OnEnable() override;
    Sequence BlinkPoliceLights();

    CargarageItem* bodyKitParent = nullptr;
    std::vector<CargarageItem*> ListRim;
    std::vector<CargarageItem*> listWheels;
    CargarageItem& plateParent;
    bool isBlinking = false;
    RunningSequence coroutineLightPolice;
};

}  // namespace nm
