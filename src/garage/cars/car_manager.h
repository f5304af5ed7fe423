#pragma once

#include <vector>

#include "core/ui/ui_select_car.h"
#include "garage/widgets/shelf.h"

namespace nm {

class UIGarage;

// The list under one tab of the garage. It holds a cell for every car, and shows those that belong to its tab.
class CarManager : public Shelf, public UISelectCarBase {
public:
    void InitCarList(UIGarage& screen);
    void OnShow();
    void OnHide();

    void OnSelectCar(UISelectCar* car) override { OnCarChange(car); }
    // Null stands for the first car of the catalogue.
    void OnCarChange(UISelectCar* cell);

protected:
    virtual bool Lists(const CarModel& car) const = 0;
    // Whether it may be the one selected as the tab opens.
    virtual bool OpensOn(const CarModel& car) const;

private:
    void Fill();
    void OnSelectLastCar();
    void OnSelectCar(CarModel& car);
    void AutoScroll() { BringIntoView(*currentCar); }

    std::vector<UISelectCar*> listUICar;
    UISelectCar* currentCar = nullptr;
    UIGarage* uiGarage = nullptr;
};

class AllCarManager final : public CarManager {
    bool Lists(const CarModel&) const override { return true; }
};

class MyCarManager final : public CarManager {
    bool Lists(const CarModel& car) const override;
};

// The cars that are still to be had.
class ExclusivesCarManager final : public CarManager {
    bool Lists(const CarModel& car) const override;
    bool OpensOn(const CarModel& car) const override { return Lists(car); }
};

}  // namespace nm
