/*
 * Puts up a panel with two choices of steering and takes one answer for each showing. OnStartShow
 * arms it, and the first click goes through Select, which stores the setting, tells the listeners
 * of onSelected and shrinks the panel away before hiding it.
 */
#include "race/hud/select_control.h"

#include "core/data/data_manager.h"
#include "core/ui/kit/kit.h"
#include "engine/tween/tweens.h"
#include "services/analytics/firebase_logger.h"

namespace nm {
namespace {

constexpr float LeaveTime = 1;  // seconds

Cell* AddChoice(Parent row, std::string name, const char* icon, std::string title) {
    const auto cell = AddCell(row, std::move(name));
    AddImage(cell, "icon", Sprite::Icon(icon)).Top(40).Sized(180);
    AddText(cell, "title", std::move(title), Type::Heading).Bottom(32);
    return cell;
}

}  // namespace

SelectControl::SelectControl() {
    backGround = AddPanel(*this, "backGround").Sized(940, 540).Blocking();
    AddText(backGround, "title", "HOW DO YOU STEER?", Type::Title).Top(36);
    const auto choices = AddRow(backGround, "choices", 32).Fill(48, 140, 48, 48);
    btnControl = AddChoice(choices, "btnControl", "gamepad-variant", "BUTTONS");
    btnTilt = AddChoice(choices, "btnTilt", "screen-rotation", "TILT");
    btnControl->onClick.Connect(*this, &SelectControl::OnSelectButton);
    btnTilt->onClick.Connect(*this, &SelectControl::OnSelectTilt);
}

void SelectControl::OnStartShow() {
    canSelect = true;
    btnControl->SetSelected(false);
    btnTilt->SetSelected(false);
    // A leave tween from the last showing must not go on shrinking the panel that is being reset
    // here.
    Tweens::Kill(backGround->transform());
    backGround->transform().SetLocalScale(1);
    SetActive(true);
}

void SelectControl::Select(ControlVihecle control) {
    // The panel stays visible for LeaveTime after a click, so a second click in that time finds
    // canSelect false and changes nothing.
    if (!std::exchange(canSelect, false)) return;
    (control == ControlVihecle::TiltSteering ? btnTilt : btnControl)->SetSelected(true);
    ThePlayer().controlVihecle = control;
    FirebaseLogger::SelectControlType(control);
    onSelected.Emit();
    Tweens::Scale(*this, backGround->transform(), 0.f, LeaveTime).SetEase(Ease::InBack).OnComplete([this] {
        SetActive(false);
    });
}

}  // namespace nm
