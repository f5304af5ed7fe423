#pragma once

#include <string>

#include "core/ui/kit/fwd.h"
#include "engine/base/action.h"
#include "engine/ui/ui_component.h"

namespace nm {

class Parent;
struct ResultSheet;

// The panel of the result screen: the prize, the experience and the reward lines.
class ResultBoard : public UiComponent {
public:
    ResultBoard();

    // Writes the sheet, with every amount at 0.
    void Fill(const ResultSheet& sheet);
    void CountUp(const ResultSheet& sheet, Action onCounted);

private:
    struct Line {
        GameObject* group;
        Image* icon;
        Text *caption, *value, *gold;
    };

    static Line AddLine(Parent parent, std::string name, std::string caption, const std::string& drawing);
    void AddPrizes(Parent parent);
    void AddExperience(Parent parent);

    Text *resultTitleText, *resultInforText, *titleRacePrize;
    Amount* racePrize;
    Image* prizeRays;
    GameObject* RaceBonus;
    Text *txtValueGoldRaceBonus, *txtValueGemRaceBonus, *txtValueExp, *txtLevel, *toltalGoldText;
    Bar* progressExp;
    Line distance, time, points, highSpeed, bet;
};

}  // namespace nm
