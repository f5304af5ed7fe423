/*
 * Offers one-way and two-way traffic, and starts the race straight from the choice. The lock on
 * the two-way cell and the check on its tap both ask about the mode held in the route, so that
 * mode has to be set before the panel opens.
 */
#include "menus/setup/popup_select_way.h"

#include "core/ui/kit/kit.h"
#include "core/ui/ui_toast.h"
#include "flow/steps/race_launch.h"
#include "menus/common/managers.h"
#include "menus/common/menu_pictures.h"
#include "menus/rules/mode_unlocks.h"

namespace nm {
namespace {

int LevelUnlockTwoWay() {
    return LevelOfTwoWay(TheData().gameConfig, TheRoute().raceSetup().currentMode);
}

bool CanSelectTwoWay() {
    return IsTwoWayUnlocked(TheData().gameConfig, ThePlayer(), TheRoute().raceSetup().currentMode);
}

Cell* AddWay(Parent parent, std::string name, bool isOneWay) {
    const auto cell = AddCell(parent, std::move(name)).Sized(560, 640);
    AddGlow(cell, "glow", Theme::Cyan.WithAlpha(0.35f)).Sized(560).Top();
    AddImage(cell, "picture", WayPicture(isOneWay)).Sized(400).Top(60);
    AddText(cell, "label", WayName(isOneWay), Type::Title).FontSize(72).Bottom(48);
    return cell;
}

}  // namespace

PopupSelectWay::PopupSelectWay(UISelectLevel& uiSelectLevel) : SetupPanel(uiSelectLevel) {
    const auto row = AddContentArea(*this).AsRow(48);
    AddWay(row, "btnOneWay", true)->onClick.Connect(*this, [this] { OnSelectWay(true); });
    btnTwoWay = AddWay(row, "btnTwoWay", false);
    btnTwoWay->onClick.Connect(*this, [this] { OnSelectWay(false); });
}

void PopupSelectWay::PrepareShow() {
    SetTopBar("SELECT TRAFFIC TYPE");
    // The level needed depends on the mode and the player, so the lock is worked out at each
    // opening and not in the constructor.
    btnTwoWay->SetLocked(!CanSelectTwoWay(), "Unlock: Level " + std::to_string(LevelUnlockTwoWay()));
}

void PopupSelectWay::OnSelectWay(bool isOneWay) {
    // The rule is checked again at the tap, and a refusal leaves the route as it was.
    if (!isOneWay && !CanSelectTwoWay())
        return UIToast::Toast(ReachLevelText(LevelUnlockTwoWay()), false, ToastType::Error);
    // StartLevel takes no arguments, so the road and the direction must be in the route before it
    // runs.
    TheRoute().RandomLevel();
    TheRoute().SetOneWay(isOneWay);
    TheRoute().launch().StartLevel();
}

}  // namespace nm
