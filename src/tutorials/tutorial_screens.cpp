#include "tutorials/tutorial_screens.h"

#include "flow/ui_manager.h"
#include "tutorials/story/pop_intro_game.h"

namespace nm {

void AddTutorialScreens(UIManager& ui) {
    ui.AddScreen<PopIntroGame>(UiLayer::Tutorials);
}

}  // namespace nm
