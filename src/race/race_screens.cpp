#include "race/race_screens.h"

#include "flow/ui_manager.h"
#include "race/hud/ui_ingame.h"
#include "tutorials/story/pop_intro_game.h"

namespace nm {

void AddRaceScreens(UIManager& ui) {
    ui.AddScreen<UIIngame>(UiLayer::Hud);
    ui.AddScreen<PopIntroGame>(UiLayer::Tutorials);
}

}  // namespace nm
