/*
 * Registers the in-game race screen with the UI manager, on the HUD layer.
 */
#include "race/race_screens.h"

#include "flow/ui_manager.h"
#include "race/hud/ui_ingame.h"

namespace nm {

void AddRaceScreens(UIManager& ui) {
    ui.AddScreen<UIIngame>(UiLayer::Hud);
}

}  // namespace nm
