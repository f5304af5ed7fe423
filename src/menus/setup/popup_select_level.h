#pragma once

#include <vector>

#include "menus/setup/setup_panel.h"

namespace nm {

class ButtonSelectLevel;
class CarInfor;
class MissionInfor;
struct CarModel;

// The choice of a mission, and on a second page, over the showroom, of the car to drive it in.
class PopupSelectLevel : public SetupPanel {
public:
    explicit PopupSelectLevel(UISelectLevel& uiSelectLevel);

    // A tap on the mission that is selected starts it.
    void OnSelectLevel(ButtonSelectLevel& cell);
    void ShowSelectCar();
    void ShowSelectLevel(bool isFirstShow);
    void OnRace();

private:
    struct View {
        explicit View(GameObject& root);

        UIAnimPopup *ContentSelectLevel, *ContentSelectCar;
        ScrollView* grid;
        MissionInfor* missionInfor;
        CarInfor* carInfor;
        Image* carPicture;
        Text* txtCarPosition;
        Button *btnSelectCar, *btnRace, *btnNext, *btnPrevious;
    };

    void PrepareShow() override;
    void Init();
    void PrepareData();
    void FillSelectLevel();
    void Select(ButtonSelectLevel& cell);
    void ShowPart(bool cars);
    void OnCarChange(int index);

    View view{gameObject()};
    std::vector<ButtonSelectLevel*> listItemSelectLevel;
    ButtonSelectLevel* currentLevel = nullptr;
    std::vector<CarModel*> listCarOwner;
    int currentCarIndex = 0;  // in listCarOwner
};

}  // namespace nm
