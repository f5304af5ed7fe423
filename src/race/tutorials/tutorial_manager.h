/*
 * Declares a UI component whose tutorial calls have empty bodies here.
 */
#pragma once

#include "engine/ui/ui_component.h"

namespace nm {

// OUTLINE
class TutorialManager : public UiComponent {
public:
    void TutorialRaceFirstOpen() {}
    void TutorialSpin() {}
    void TutorialUpgrade() {}
    void Hide() {}
};

}  // namespace nm
