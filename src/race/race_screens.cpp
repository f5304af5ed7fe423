#include "race/race_screens.h"

#include "core/ui/ui_manager.h"

namespace nm {

void AddRaceScreens([[maybe_unused]] UIManager& ui) {}

}  // namespace nm
