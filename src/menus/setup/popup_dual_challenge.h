#pragma once

#include "menus/setup/setup_choices.h"
#include "menus/setup/setup_panel.h"

namespace nm {

class DropDown;

// The choice of a bet for a race against a rival, beside the player's Dual record.
class PopupDualChallenge : public SetupPanel {
public:
    PopupDualChallenge(UISelectLevel& uiSelectLevel, const SetupChoices& choices);

    void OnSelectBet(int valueBet);
    void OnSelectOpponents(int numberOpponents);
    void OnRace();

private:
    struct View {
        View(GameObject& root, const SetupChoices& choices);

        RacerCard* card;
        Text *txtWinStreak, *txtTotalWin, *txtTotalPlay, *txtTotalDistance, *txtPot;
        Image *playerCar, *unknownCar;
        DropDown *selectBet, *selectOpponents;
        Button* btnRacingMatch;
    };

    void PrepareShow() override;
    void FillChoices();

    View view;
};

}  // namespace nm
