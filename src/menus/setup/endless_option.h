#pragma once

#include "core/ui/kit/buttons.h"

namespace nm {

// A map, a weather or a traffic way of the Endless panel.
class EndlessOption : public Cell {
public:
    EndlessOption(std::string_view name, Sprite icon, int levelUnlock, float valueBonusIncome);

    int levelUnlock;
    const float valueBonusIncome;  // percent
    // A tap, if the player's level allows.
    Signal<> onChosen;

    void UnlockStatus();

private:
    bool isUnlock() const;
    void OnClick() override;
};

}  // namespace nm
