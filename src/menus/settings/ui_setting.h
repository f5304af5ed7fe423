#pragma once

#include "core/ui/kit/fwd.h"
#include "core/ui/popup_base.h"

namespace nm {

// The settings in the garage, and with two more buttons the pause menu in a race.
class UISetting : public PopupBase {
public:
    UISetting();

    void PrepareShow(bool isRace);
    void OnContinueGame();
    // Abandons the race.
    void BackToHome();

private:
    struct View {
        explicit View(GameObject& root);

        UIAnimPopup* contentAnim;
        GameObject *BGSetting, *BGPause, *pauseHeader, *GroupButtonPause, *groupButtonGarage;
        Button *btnHome, *btnContinue, *btnResume, *btnMoreGames, *btnPrivacy;
    };

    void OnDisable() override;
    void ShowStart() override;
    void ShowCompleted() override;
    void OnCheckRoad(bool isRace);
    void ShowRaceButtons(bool isShown);
    void OnPrivacy();

    View view{gameObject()};
    bool isRace = false;
};

}  // namespace nm
