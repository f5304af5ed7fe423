/*
 * Fills the garage's car lists and keeps one car selected in the open one. InitCarList has to run
 * once before the rest, as it makes the cells; OnShow then filters them and selects a car. A
 * selection runs from OnCarChange to OnSelectCar, which passes it to the player's data, the
 * showroom and the garage screen.
 */
#include "garage/cars/car_manager.h"

#include "core/data/data_manager.h"
#include "garage/cars/ui_garage.h"
#include "garage/showroom/garage_controler.h"

namespace nm {

void CarManager::InitCarList(UIGarage& screen) {
    uiGarage = &screen;
    for (CarModel& car : TheData().carData.listCars) {
        listUICar.push_back(AddCarCell(scrollRect));
        listUICar.back()->SetData(car, *this);
    }
}

void CarManager::OnShow() {
    Open();
    Fill();
    AutoScroll();
}

void CarManager::OnHide() {
    Close([this] {
        if (currentCar) currentCar->DeActive();
        // Cleared so that the next showing selects afresh: OnCarChange ignores a cell that is
        // already the current one.
        currentCar = nullptr;
    });
}

void CarManager::Fill() {
    for (UISelectCar* cell : listUICar) {
        cell->SetActive(Lists(*cell->carData));
        cell->UpdateUnlockStatus(cell->carData->Unlock);
    }
    OnSelectLastCar();
}

void CarManager::OnSelectLastCar() {
    const auto first = std::ranges::find_if(listUICar, [this](UISelectCar* cell) { return OpensOn(*cell->carData); });
    OnCarChange(first == listUICar.end() ? nullptr : *first);
}

void CarManager::OnCarChange(UISelectCar* cell) {
    if (!cell) cell = listUICar.front();
    if (cell == currentCar) return;
    if (currentCar) currentCar->DeActive();
    currentCar = cell;
    cell->Active();
    OnSelectCar(*cell->carData);
}

void CarManager::OnSelectCar(CarModel& car) {
    // A locked car can be looked at on the stand, but only an owned one becomes the player's
    // current car.
    if (car.Unlock) {
        TheData().SetCurrentCar(&car);
        TheData().SetCurrentCarIndex(car.ID);
    }
    AutoScroll();
    GarageControler::OnSelectCar(&car);
    uiGarage->OnSelectCar(currentCar);
}

bool CarManager::OpensOn(const CarModel& car) const {
    return car.ID == TheData().currentCarIndex();
}

bool MyCarManager::Lists(const CarModel& car) const {
    return car.Unlock;
}

bool ExclusivesCarManager::Lists(const CarModel& car) const {
    return !car.Unlock;
}

}  // namespace nm
