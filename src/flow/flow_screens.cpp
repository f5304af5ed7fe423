/*
 * Adds the loading screen on its own layer, and the language and age screens on the layer below
 * their manager's care.
 */
#include "flow/flow_screens.h"

#include "flow/screens/ui_language.h"
#include "flow/screens/ui_loading.h"
#include "flow/screens/ui_select_age.h"
#include "flow/ui_manager.h"

namespace nm {

void AddFlowScreens(UIManager& ui) {
    ui.AddScreen<UILoading>(UiLayer::Loading);
    ui.AddScreen<UILanguage>(UiLayer::Screens);
    ui.AddScreen<UISelectAge>(UiLayer::Screens);
}

}  // namespace nm
