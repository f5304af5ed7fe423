/*
 * Adds the story popup and then the tutorial manager to the tutorials layer, and returns the
 * manager for starting sequences.
 */
#include "tutorials/tutorial_screens.h"

#include "core/ui/kit/widget.h"
#include "flow/ui_manager.h"
#include "tutorials/story/pop_intro_game.h"
#include "tutorials/tutorial_manager.h"

namespace nm {

TutorialManager& AddTutorialScreens(UIManager& ui) {
    ui.AddScreen<PopIntroGame>(UiLayer::Tutorials);
    return *AddWidget<TutorialManager>(ui.layer(UiLayer::Tutorials), "TutorialManager");
}

}  // namespace nm
