#include "menus/menu_screens.h"

#include "core/ui/ui_manager.h"
#include "menus/achievements/ui_achievement.h"
#include "menus/fail/ui_lose.h"
#include "menus/home/ui_home.h"
#include "menus/result/ui_complete.h"
#include "menus/settings/ui_setting.h"
#include "menus/top_bar/ui_top_bar.h"

namespace nm {

void AddMenuScreens(UIManager& ui) {
    ui.AddScreen<UITopBar>(UiLayer::TopBar);
    ui.AddScreen<UIHome>(UiLayer::Screens);
    ui.AddScreen<UIComplete>(UiLayer::Screens);
    ui.AddScreen<UILose>(UiLayer::Screens);
    ui.AddScreen<UISetting>(UiLayer::Screens);
    ui.AddScreen<UIAchievement>(UiLayer::Screens);
}

}  // namespace nm
