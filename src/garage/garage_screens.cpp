/*
 * Registers the garage, customize and booster screens with the given UIManager, all three on the
 * Screens layer.
 */
#include "garage/garage_screens.h"

#include "flow/ui_manager.h"
#include "garage/boosters/ui_booster.h"
#include "garage/cars/ui_garage.h"
#include "garage/customize/ui_customize.h"

namespace nm {

void AddGarageScreens(UIManager& ui) {
    ui.AddScreen<UIGarage>(UiLayer::Screens);
    ui.AddScreen<UICustomize>(UiLayer::Screens);
    ui.AddScreen<UIBooster>(UiLayer::Screens);
}

}  // namespace nm
