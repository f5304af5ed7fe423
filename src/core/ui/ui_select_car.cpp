/*
 * Builds a car's cell and fills it from a CarModel that it points to and does not copy. SetData
 * must come first, since taps, the unlock state and a purchase go through the pointers it stores.
 */
#include "core/ui/ui_select_car.h"

#include "core/data/catalogues/car_data.h"
#include "core/data/enum_names.h"
#include "core/ui/car_looks.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"

namespace nm {
namespace {

constexpr float NameHeight = 40;

}  // namespace

UISelectCar::UISelectCar() {
    CarThumb = AddImage(*this, "CarThumb").Fill(8, 2, 8, NameHeight - 12);
    const auto strip = AddPanel(*this, "strip", Looks::Inset).StretchX(5, 5).Bottom(5).Height(NameHeight - 4);
    txtName = AddText(strip, "txtName", "", Type::Small).StretchX(12, 48).Align(TextAlign::Left);
    txtClass = AddText(strip, "txtClass", "", Type::Number).FontSize(28).Right(14);
    // carManager is read at the tap, so a cell that is given new data reports to its new owner.
    onClick.Connect(*this, [this] { carManager->OnSelectCar(this); });
}

void UISelectCar::SetData(CarModel& car, UISelectCarBase& owner) {
    carData = &car;
    carManager = &owner;
    txtName->SetText(ToUpper(car.Name));
    txtClass->SetText(NameOf(car.carClass));
    txtClass->SetColor(ClassColor(car.carClass));
    face.style.bottom = Lerp(Theme::PanelBottom, ClassColor(car.carClass), 0.3f);
    face.style.top = Theme::PanelTop;
    UpdateUnlockStatus(car.Unlock);
}

// Changes only what is shown; the car's Unlock flag stays as it is.
void UISelectCar::UpdateUnlockStatus(bool isOwner) {
    CarThumb->SetSprite(CarPicture(*carData));
    SetLocked(!isOwner);
}

void UISelectCar::OnBuySuccess() {
    // Written to the model itself, so other readers of the same CarModel see the change too.
    carData->Unlock = true;
    Active();
    UpdateUnlockStatus(true);
    Tweens::PunchScale(*this, CarThumb->transform(), Vec3{0.25f}, 0.6f);
}

Widget<UISelectCar> AddCarCell(Parent parent, std::string name) {
    return AddWidget<UISelectCar>(parent, std::move(name)).Sized(280, 170);
}

}  // namespace nm
