#pragma once

#include <map>

#include "menus/setup/setup_choices.h"
#include "menus/setup/setup_panel.h"

namespace nm {

class EndlessOption;
class RouteController;

// The choice of the map, the weather and the traffic of an Endless run, beside the player's Endless record.
class PopupOptionEndless : public SetupPanel {
public:
    PopupOptionEndless(UISelectLevel& uiSelectLevel, const SetupChoices& choices);

    void OnRace();

private:
    struct View {
        View(GameObject& root, const SetupChoices& choices);

        RacerCard* card;
        Text *txtTotalPlay, *txtHighScore, *txtTotalOvertake, *txtTotalTimePlay, *txtTotalDistance, *txtBonus;
        std::map<MapOption, EndlessOption*> maps;
        std::map<ThemeOption, EndlessOption*> weathers;
        std::map<bool, EndlessOption*> ways;  // by whether it is one-way
        Button* btnRace;
    };

    void PrepareShow() override;
    void FillData();
    // Makes each cell choose its value for the race through that setter.
    template <class Value>
    void Bind(const std::map<Value, EndlessOption*>& cells, void (RouteController::*choose)(Value));
    void MarkChoices();

    View view;
};

}  // namespace nm
