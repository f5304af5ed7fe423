/*
 * Registers the menu screens with the UIManager, each under a layer: the top bar has one to
 * itself, the full screens share another, and the leader board and the player profile go to the
 * popups.
 */
#include "menus/menu_screens.h"

#include "flow/ui_manager.h"
#include "menus/achievements/ui_achievement.h"
#include "menus/achievements/ui_leader_board.h"
#include "menus/fail/ui_lose.h"
#include "menus/home/ui_home.h"
#include "menus/profile/pop_player_profile.h"
#include "menus/result/ui_complete.h"
#include "menus/settings/ui_setting.h"
#include "menus/setup/ui_select_level.h"
#include "menus/top_bar/ui_top_bar.h"

namespace nm {

void AddMenuScreens(UIManager& ui) {
    ui.AddScreen<UITopBar>(UiLayer::TopBar);
    ui.AddScreen<UIHome>(UiLayer::Screens);
    ui.AddScreen<UISelectLevel>(UiLayer::Screens);
    ui.AddScreen<UIComplete>(UiLayer::Screens);
    ui.AddScreen<UILose>(UiLayer::Screens);
    ui.AddScreen<UISetting>(UiLayer::Screens);
    ui.AddScreen<UIAchievement>(UiLayer::Screens);
    // These two go to the popup layer, apart from the screens registered above.
    ui.AddScreen<UILeaderBoard>(UiLayer::Popups);
    ui.AddScreen<PopPlayerProfile>(UiLayer::Popups);
}

}  // namespace nm
