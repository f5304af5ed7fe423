/*
 * Declares the garage screen together with its View, which builds the widgets and holds pointers
 * to them. The screen's own state is the open tab and the selected car, and tabs, buttons and
 * lists are matched by the value of GarageType.
 */
#pragma once

#include <array>

#include "garage/store_screen.h"

namespace nm {

class CarInfor;
class CarManager;
class Celebration;
class UISelectCar;
enum class ADTYPE;

// The values before None serve as indexes into the tab and list arrays. None means that no tab is
// open and must stay last, since TabCount is taken from it.
enum class GarageType { Exclusive, MyCar, AllCar, None };

// Where the player browses the cars, sees what each can do, and buys or unlocks it.
class UIGarage : public StoreScreen {
public:
    UIGarage();

    static UIGarage* Instance();

    void OnSelectCarManager(GarageType type);
    // The open list has selected that cell.
    void OnSelectCar(UISelectCar* cell);
    void OnBuy();
    void OnCustomize();

private:
    static constexpr size_t TabCount = static_cast<size_t>(GarageType::None);

    struct View {
        explicit View(GameObject& content);

        CarInfor* carInfor;
        GameObject* specialFeature;
        Image* iconSpecialFeature;
        Text* txtSpecialFeature;
        // Both by GarageType.
        std::array<Tab*, TabCount> listButtonManager;
        std::array<CarManager*, TabCount> listCarManager;
        LabelButton* btnBuy;
        GameObject* lockBtnBuy;
        Tag* txtRequireLevel;
        GameObject* groupButtonIfOwner;
        LabelButton* btnCustomize;
        Celebration* celebration;
    };

    void OnEnable() override;
    void OnDisable() override;
    void ShowStart() override;
    void HideStart() override;
    void OnBack();
    void CloseTab();

    void UpdateUIButton();
    void ShowSpecialFeature(const CarModel& car);
    void ShowOffer(const CarModel& car);
    void UpdateAdsCountProgress();
    void OnClaimCarReward(ADTYPE type);
    void Purchase();
    void OnBuyCarSuccess();

    // Built from the base class's content before the constructor's body runs, so the buttons exist
    // when their clicks are connected there.
    View view{content};
    // Null until a list first selects a car. Closing a tab does not clear it, so it can name a car
    // whose list is hidden.
    UISelectCar* currentCar = nullptr;
    GarageType currentGarageType = GarageType::None;
};

}  // namespace nm
