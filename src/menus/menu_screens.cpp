#include "menus/menu_screens.h"

#include "core/ui/ui_manager.h"

namespace nm {

void AddMenuScreens([[maybe_unused]] UIManager& ui) {}

}  // namespace nm
