#pragma once

#include <string>

#include "core/ui/kit/fwd.h"
#include "core/ui/kit/widget.h"

namespace nm {

class PlayerSummary;
class UISelectLevel;

// One page of the race set-up.
class SetupPanel : public UiComponent {
public:
    // Prepares it, and plays its way in.
    void Open();
    // Ends with the panel switched off.
    void Close(Action onClosed);

protected:
    explicit SetupPanel(UISelectLevel& uiSelectLevel);

    virtual void PrepareShow() = 0;
    virtual void ShowCompleted() {}
    // With a back action that leads to the modes.
    void SetTopBar(const std::string& title);

    UISelectLevel& uiSelectLevel;

private:
    UIAnimPopup& contentAnim;
};

// The player and the current car, over a column for the statistics of a mode.
class RacerCard : public UiComponent {
public:
    RacerCard();

    RectTransform& content() const { return *statistics; }
    void Fill();

private:
    PlayerSummary* summary;
    Image* car;
    Text* txtCurrentPower;
    RectTransform* statistics;
};

// The amber button, on Enter.
Widget<LabelButton> AddRaceButton(Parent parent, std::string name = "btnRace");
// Darkens the foot of a picture in a cell, so that a label reads on it.
Widget<Panel> AddScrim(Parent parent, float height);

}  // namespace nm
