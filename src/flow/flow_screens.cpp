#include "flow/flow_screens.h"

#include "core/ui/ui_manager.h"

namespace nm {

void AddFlowScreens([[maybe_unused]] UIManager& ui) {}

}  // namespace nm
