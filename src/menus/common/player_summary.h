#pragma once

#include <string>

#include "core/ui/kit/fwd.h"
#include "core/ui/kit/widget.h"

namespace nm {

// The player's avatar, name, level and experience, 170 high.
class PlayerSummary : public UiComponent {
public:
    PlayerSummary();

    Image* avatarPlayer;

    // Reads the player's record, and lets the experience run up.
    void Fill();

private:
    Text *txtNamePlayer, *txtPlayerLevel, *txtCurrentExp, *txtTotalExp;
    Bar* playerLevelProgress;
};

// A row with a drawing, a caption and a value, which it answers. It shares a column's or a grid's height.
Text* AddStatistic(Parent parent, std::string name, std::string caption, const std::string& drawing);

// "12.35 Km".
std::string TotalDistanceText(float kilometres);

}  // namespace nm
