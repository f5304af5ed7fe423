/*
 * Builds the garage's widgets once: car details and special feature in the top corners, then the
 * tabs, their lists, the main buttons and the celebration. Texts that depend on a car start empty,
 * and UIGarage fills them at each selection.
 */
#include "core/ui/car_infor.h"
#include "core/ui/kit/kit.h"
#include "garage/cars/car_manager.h"
#include "garage/cars/ui_garage.h"
#include "garage/widgets/celebration.h"

namespace nm {

UIGarage::View::View(GameObject& content) {
    const auto area = AddGarageArea(content);
    carInfor = AddCarInfor(area).At(Anchor::TopLeft);

    const auto feature = AddPanel(area, "specialFeature").At(Anchor::TopRight).Sized(500, 124);
    specialFeature = feature;
    iconSpecialFeature = AddImage(feature, "iconSpecialFeature").Left(20).Sized(80);
    // The icon spans 20 to 100 from the left, so a text starting at 120 clears it by 20.
    txtSpecialFeature = AddText(feature, "txtSpecialFeature", "", Type::Body).StretchX(120, 20).Height(100);
    txtSpecialFeature->EditStyle().align = TextAlign::Left;

    const auto tabs = AddTabRow(area);
    // In the order of GarageType, as are the lists below: UIGarage uses one index for a button and
    // its list, so a swap would open the wrong cars.
    listButtonManager = {AddTab(tabs, "tabExclusive", "EXCLUSIVE"), AddTab(tabs, "tabMyCar", "MY CAR"),
                         AddTab(tabs, "tabAllCar", "ALL CAR")};
    listCarManager = {&*AddWidget<ExclusivesCarManager>(area, "ExclusivesCarManager"),
                      &*AddWidget<MyCarManager>(area, "MyCarManager"),
                      &*AddWidget<AllCarManager>(area, "AllCarManager")};

    btnBuy = AddButton(AddMainButtonSlot(area, "buy"), "btnBuy", ButtonKind::Primary, "").Fill();
    btnBuy->SetKey(Key::Enter);
    // The lock and the level tag are children of the buy button, so they vanish with it.
    lockBtnBuy =
        AddImage(btnBuy, "lockBtnBuy", Sprite::Svg("lock")).Floating().At(Anchor::TopRight, -16, -22).Sized(60);
    txtRequireLevel = AddTag(btnBuy, "txtRequireLevel", "", Looks::Red).Floating().Top(-26);

    groupButtonIfOwner = AddMainButtonSlot(area, "groupButtonIfOwner");
    btnCustomize =
        AddButton(groupButtonIfOwner, "btnCustomize", ButtonKind::Primary, "CUSTOMIZE", Sprite::Icon("wrench")).Fill();
    // Both main buttons answer to Enter, which works because UpdateUIButton shows one for locked
    // cars and the other for owned ones.
    btnCustomize->SetKey(Key::Enter);

    celebration = AddWidget<Celebration>(content, "celebration");
}

}  // namespace nm
