/*
 * Builds the debug panel's widgets and fills in the pointers that DebugManager works with. It
 * makes two panels in one row, one for the home screen and one for driving, and attaches no
 * behaviour: the manager's constructor connects the clicks afterwards.
 */
#include "core/ui/canvas_scale.h"
#include "core/ui/kit/kit.h"
#include "engine/ui/canvas.h"
#include "tools/debug/debug_manager.h"

namespace nm {

// One strip near the middle of the top edge, where it hides the least, and under the toast that announces it.
DebugManager::View::View(GameObject& root) {
    root.AddComponent<Canvas>().sortingOrder = 1;
    root.AddComponent<CanvasScale>();
    const auto strip = AddRow(root, "DebugManager", 8)
                           .At(Anchor::Top, 0, Theme::ToastTop + Theme::ToastHeight + Theme::Gap)
                           .Height(84);
    const auto addPanel = [&](const char* name) {
        // Both panels start hidden, and DebugManager::SetIsOn shows or hides them together.
        return AddPanel(strip, name, Looks::Glass).FitWidth().AsRow().Padding(20, 0, 20, 0).Hidden();
    };
    const auto addButton = [](Parent panel, const char* name, ButtonKind kind, const char* text) {
        return AddButton(panel, name, kind, text).Height(64).FontSize(Type::Small.size);
    };

    const auto home = addPanel("homeUI");
    homeUI = home;
    unlockAll = addButton(home, "unlockAll", ButtonKind::Danger, "UNLOCK ALL");
    addGold = addButton(home, "addGold", ButtonKind::Danger, "ADD GOLD");

    const auto ingame = addPanel("ingameUI");
    ingameUI = ingame;
    // Selected matches isAutoPilot, which starts as true; change one and the other must follow.
    autoPilot = addButton(ingame, "autoPilot", ButtonKind::Selected, "AUTO PILOT");
    AddCaption(ingame, "caption", "STEER", Type::Small);
    // Its range and first value are set by DebugManager's constructor.
    steerAmountSlider = AddSlider(ingame, "steerAmountSlider").Width(200);
    steeringText = AddText(ingame, "steeringText", "").Width(60);
}

}  // namespace nm
