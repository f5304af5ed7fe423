/*
 * Lets the player pick an event car: choosing a cell marks it, puts its car in the showroom and
 * fills the car panel. OnInit must run once before the first show, as a second run would add each
 * cell again. ShowStart then picks the first cell, and currentCar is the one marked cell until
 * OnHideStart clears it.
 */
#include "meta/events/select_car_event.h"

#include "core/data/data_manager.h"
#include "core/ui/car_infor.h"
#include "core/ui/kit/kit.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "garage/showroom/garage_controler.h"

namespace nm {

SelectCarEvent::SelectCarEvent() {
    UseFade();
    const auto area = AddContentArea(*this);
    carInfo = AddCarInfor(area, "carInfo").At(Anchor::TopLeft);
    AddText(area, "title", "CHOOSE YOUR CAR", Type::Overlay).At(Anchor::BottomLeft, 0, 184);
    Content = AddRow(area, "Content", Theme::Gap, Justify::Start).Left().Bottom().Height(170);
}

void SelectCarEvent::OnInit() {
    for (CarModel& car : TheData().carData.listCars) {
        if (car.UnlockType != PRICE_TYPE::EVENTS) continue;
        UISelectCar* cell = cells.emplace_back(AddCarCell(Content));
        cell->SetData(car, *this);
        cell->UpdateUnlockStatus(true);
    }
}

void SelectCarEvent::ShowStart() {
    GarageControler::OnChangeCam(CustomizeType::None);
    if (!cells.empty()) OnCarChange(cells.front());
}

void SelectCarEvent::OnCarChange(UISelectCar* cell) {
    // A second press on the marked cell changes nothing. For another cell the old mark goes first,
    // since OnHideStart also clears currentCar.
    if (cell == currentCar) return;
    OnHideStart();
    currentCar = cell;
    cell->Active();
    GarageControler::OnSelectCar(cell->carData);
    carInfo->SetCarInfo(*cell->carData);
}

void SelectCarEvent::OnHideStart() {
    if (currentCar) std::exchange(currentCar, nullptr)->DeActive();
}

void SelectCarEvent::Dismiss() {
    // Ends a running fade before the object is switched off, so none is left halfway.
    if (CanvasGroup* fade = GetComponent<CanvasGroup>()) Tweens::Complete(*fade);
    OnHideStart();
    SetActive(false);
}

// With no cell marked, as after OnHideStart, the first cell's car stands in.
CarModel* SelectCarEvent::GetCurrentCarModel() const {
    if (currentCar) return currentCar->carData;
    return cells.empty() ? nullptr : cells.front()->carData;
}

}  // namespace nm
