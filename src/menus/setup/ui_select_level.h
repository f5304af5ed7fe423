#pragma once

#include <array>

#include "core/data/game_enums.h"
#include "core/ui/popup_base.h"

namespace nm {

class SetupPanel;

// The way from the home screen to a race: the choice of a mode, and then that mode's panel. The panels write the race
// into the flow controller, and start it.
class UISelectLevel : public PopupBase {
public:
    UISelectLevel();

    void ShowSelectMode();
    void OnSelectedMode(ModeOption modeOption);
    // The wallpaper that hides the showroom.
    void SetBackGround(bool isOn);

private:
    enum Page { Modes, Missions, Dual, Endless, Way, PageCount };

    void ShowStart() override;
    void ShowCompleted() override;
    void HideStart() override;
    void HidePanels();

    CanvasGroup* BackGround;
    std::array<SetupPanel*, PageCount> panels;
};

}  // namespace nm
