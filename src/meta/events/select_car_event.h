#pragma once

#include <vector>

#include "core/ui/popup_base.h"
#include "core/ui/ui_select_car.h"

namespace nm {

class CarInfor;

// The choice of car for an Event race, round the showroom. Every event car may be raced, owned or not.
class SelectCarEvent : public PopupBase, public UISelectCarBase {
public:
    SelectCarEvent();

    void OnInit();
    void OnSelectCar(UISelectCar* car) override { OnCarChange(car); }
    // Forgets the choice.
    void OnHideStart();
    // Leaves at once, even on its way in.
    void Dismiss();
    // Null if the catalogue has no event car.
    CarModel* GetCurrentCarModel() const;

private:
    void ShowStart() override;
    void OnCarChange(UISelectCar* cell);

    CarInfor* carInfo;
    GameObject* Content;
    std::vector<UISelectCar*> cells;
    UISelectCar* currentCar = nullptr;
};

}  // namespace nm
