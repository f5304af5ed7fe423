#pragma once

#include <vector>

#include "core/data/customize_type.h"
#include "garage/customize/upgrade_lesson_screen.h"
#include "garage/store_screen.h"

namespace nm {

class Celebration;
class CustomManager;
class InputNumber;
class UISelectCustomize;
class UIUpgrade;

// Where the player dresses and upgrades the car on the stand. It has a tab for each kind of part, and one for the
// upgrades. The lists decide what a part costs and what buying it does; the screen shows the selected one.
class UICustomize : public StoreScreen, public UpgradeLessonScreen {
public:
    UICustomize();

    void OnSelectCustomizeManager(CustomizeType type, bool keepRotation);
    void OnBuy();

    // For the lists.
    void OnSelectCustomize(UISelectCustomize& cell, Price price, Action buy);
    void OnBuySuccess();

    UIUpgrade& contentUpgrade() const { return *view.contentUpgrade; }
    // Null for the upgrade tab.
    CustomManager* listOf(CustomizeType type) const;

    RectTransform& powerUpgradeButton() const override;
    void UpgradePower() override;
    RectTransform& paintCell(int colorId) const override;
    void PickPaint(int colorId) override;
    void OpenPaintTab(int colorId) override;

private:
    struct View {
        explicit View(GameObject& content);

        struct TabButton {
            CustomizeType type;
            const char* title;
            Tab* button;
        };

        std::vector<TabButton> listButtonManager;
        UIUpgrade* contentUpgrade;
        GameObject* contentCustomize;
        std::vector<CustomManager*> listCustomizeManager;  // by CustomizeType
        Text* txtPartName;
        Tag* fitted;
        GameObject* inforExtraPower;
        Text* txtExtraPower;
        LabelButton *btnBuy, *btnChangeText, *btnChangeSizeRim;
        Celebration* celebration;
    };

    void ShowStart() override;
    void HideStart() override;
    void PrepareShow();
    void OnSelectCar(CarModel& car);
    void OnBack();
    const View::TabButton& tabOf(CustomizeType type) const;
    void ResetLastUI();

    void ShowPartFacts();
    void UpdateUIButton();
    void ChangeSizeRim();
    void ShowChangeText();

    View view{content};
    InputNumber& changeText;
    UISelectCustomize* currentCustomize = nullptr;
    CarModel* currentCar = nullptr;
    Action onBuy;
    CustomizeType currentCustomizeType = CustomizeType::None;
};

}  // namespace nm
