#pragma once

#include "core/ui/kit/buttons.h"

namespace nm {

class UISelectCar;
struct CarModel;

// A list of cars, to which its cells report their taps.
class UISelectCarBase {
public:
    virtual void OnSelectCar(UISelectCar* car) = 0;

protected:
    ~UISelectCarBase() = default;
};

// One car of a list: its picture, name and class, and a padlock while it is not owned.
class UISelectCar : public Cell {
public:
    UISelectCar();

    CarModel* carData = nullptr;

    // The owner must outlive the cell.
    void SetData(CarModel& car, UISelectCarBase& owner);
    void Active() { SetSelected(true); }
    void DeActive() { SetSelected(false); }
    // Also brings the picture up to the car's paint.
    void UpdateUnlockStatus(bool isOwner);
    // Makes the car the player's.
    void OnBuySuccess();

private:
    UISelectCarBase* carManager = nullptr;
    Image* CarThumb;
    Text* txtName;
    Text* txtClass;
};

// 280 x 170; it may be given another size.
Widget<UISelectCar> AddCarCell(Parent parent, std::string name = "cell");

}  // namespace nm
