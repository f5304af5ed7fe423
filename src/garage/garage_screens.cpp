#include "garage/garage_screens.h"

#include "core/ui/ui_manager.h"

namespace nm {

void AddGarageScreens([[maybe_unused]] UIManager& ui) {}

}  // namespace nm
