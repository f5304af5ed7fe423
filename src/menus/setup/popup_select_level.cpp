/*
 * Runs the mission panel, which has two parts: the grid of missions with their details, and the
 * choice of a car. PrepareShow builds the cells on the first opening, then refreshes the owned
 * cars, the cell states and the selection each time. Selecting a mission or a car writes it to the
 * shared data at once, so OnRace has nothing left to collect. Only one part is active at a time,
 * switched by ShowPart.
 */
#include "menus/setup/popup_select_level.h"

#include <fmt/format.h>

#include "core/ui/car_infor.h"
#include "core/ui/car_looks.h"
#include "core/ui/helpers.h"
#include "core/ui/kit/kit.h"
#include "flow/steps/race_launch.h"
#include "flow/ui_manager.h"
#include "garage/showroom/garage_controler.h"
#include "menus/common/managers.h"
#include "menus/setup/button_select_level.h"
#include "menus/setup/mission_infor.h"
#include "menus/setup/ui_select_level.h"

namespace nm {

PopupSelectLevel::PopupSelectLevel(UISelectLevel& uiSelectLevel) : SetupPanel(uiSelectLevel) {
    view.btnRace->onClick.Connect(*this, &PopupSelectLevel::OnRace);
    view.btnSelectCar->onClick.Connect(*this, &PopupSelectLevel::ShowSelectCar);
    // Stepping past either end is harmless, as OnCarChange ignores an index out of range.
    view.btnNext->onClick.Connect(*this, [this] { OnCarChange(currentCarIndex + 1); });
    view.btnPrevious->onClick.Connect(*this, [this] { OnCarChange(currentCarIndex - 1); });
}

void PopupSelectLevel::Init() {
    for (const LevelMissionData& mission : TheData().levelMissionData.listLevelMission) {
        // The cell keeps a reference to this mission, so the mission list must not be moved or
        // resized while the cells exist.
        ButtonSelectLevel* cell = AddWidget<ButtonSelectLevel>(view.grid, "cell", mission);
        cell->onClick.Connect(*this, [this, cell] { OnSelectLevel(*cell); });
        listItemSelectLevel.push_back(cell);
    }
}

void PopupSelectLevel::PrepareShow() {
    if (listItemSelectLevel.empty()) Init();
    // Has to come before OnCarChange, which uses the list and the index prepared here.
    PrepareData();
    FillSelectLevel();
    ShowSelectLevel(true);
    OnCarChange(currentCarIndex);
    GarageControler::OnChangeCam(CustomizeType::SelectCarMission);
    UIManager::UpdateTopBar(true, nullptr, "", true, [] { GarageControler::OnChangeCam(CustomizeType::Home); });
}

void PopupSelectLevel::PrepareData() {
    listCarOwner.clear();
    currentCarIndex = 0;
    for (CarModel& car : TheData().carData.listCars) {
        if (!car.Unlock) continue;
        // The index counts owned cars only. If cars 1, 3 and 4 are unlocked and 3 is current, it
        // becomes 1. It stays 0 if the current car is not among them.
        if (car.ID == TheData().CurrentCar().ID) currentCarIndex = static_cast<int>(listCarOwner.size());
        listCarOwner.push_back(&car);
    }
}

void PopupSelectLevel::FillSelectLevel() {
    for (ButtonSelectLevel* cell : listItemSelectLevel) cell->UpdateStatus();
    // Past the last mission the level is held to the count: level 51 of 50 missions selects cell
    // 49, the last one. This needs a level of at least 1 and missions listed by id from 1.
    const int newest = std::min(ThePlayer().currentLevel.value(), TheData().missionCount());
    Select(*listItemSelectLevel.at(newest - 1));
}

void PopupSelectLevel::OnSelectLevel(ButtonSelectLevel& cell) {
    // A tap on the mission already selected starts the race, so a double tap selects and then
    // plays.
    if (&cell == currentLevel) return OnRace();
    if (cell.canSelect()) Select(cell);
}

void PopupSelectLevel::Select(ButtonSelectLevel& cell) {
    // Nothing is selected yet on the first opening.
    if (currentLevel) currentLevel->SetSelected(false);
    currentLevel = &cell;
    cell.SetSelected(true);

    DataManager& data = TheData();
    const LevelMissionData& mission = cell.levelData;
    // The mission is set before its length is read from currentLevel() below.
    data.SetCurrentMissionIndex(mission.id);
    TheRoute().UseMissionRoad(mission);

    // The length counts pieces of one configured size: 60 pieces of 50 metres make 3000 metres,
    // shown as 3 Km.
    const float metres = data.gameConfig.aiManagerZBotSize * static_cast<float>(data.currentLevel().length);
    view.missionInfor->SetInforMission(mission, metres / 1000);
    // Only as it opens: a list that moved under the finger would turn a double tap into another mission.
    if (!isActiveAndEnabled()) Helpers::BringChildIntoView(cell.rectTransform(), *view.grid, true);
}

void PopupSelectLevel::ShowSelectLevel(bool isFirstShow) {
    SetTopBar("SELECT LEVEL");
    uiSelectLevel.SetBackGround(true);
    // On opening there is no car part to slide out, so the grid appears at once. Coming back from
    // the cars, the swap waits for the animation to end.
    if (isFirstShow) return ShowPart(false);
    view.ContentSelectCar->AnimOut([this] { ShowPart(false); });
}

void PopupSelectLevel::ShowSelectCar() {
    // The callback leads back to the missions within this panel.
    UIManager::UpdateTopBar(
        true, [this] { ShowSelectLevel(false); }, "SELECT CAR");
    uiSelectLevel.SetBackGround(false);
    view.ContentSelectLevel->AnimOut([this] { ShowPart(true); });
}

void PopupSelectLevel::ShowPart(bool cars) {
    view.ContentSelectLevel->SetActive(!cars);
    view.ContentSelectCar->SetActive(cars);
}

void PopupSelectLevel::OnCarChange(int index) {
    const int count = static_cast<int>(listCarOwner.size());
    // Also covers a player with no unlocked car, where the count is 0 and nothing is touched.
    if (index < 0 || index >= count) return;
    currentCarIndex = index;
    CarModel& car = *listCarOwner[index];
    TheData().SetCurrentCar(&car);
    TheData().SetCurrentCarIndex(car.ID);
    GarageControler::OnSelectCar(&car);

    view.carInfor->SetCarInfo(car);
    view.carPicture->SetSprite(CarPicture(car));
    // The index starts at 0 but is shown from 1, so the second of five cars reads 2 / 5.
    view.txtCarPosition->SetText(fmt::format("{} / {}", index + 1, count));
    view.btnPrevious->SetActive(index > 0);
    view.btnNext->SetActive(index < count - 1);
}

void PopupSelectLevel::OnRace() {
    TheRoute().SetNextLevel(false);
    TheRoute().launch().StartLevel();
}

}  // namespace nm
