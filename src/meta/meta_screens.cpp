#include "meta/meta_screens.h"

#include "core/ui/ui_manager.h"

namespace nm {

void AddMetaScreens([[maybe_unused]] UIManager& ui) {}

}  // namespace nm
