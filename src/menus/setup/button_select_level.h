#pragma once

#include "core/ui/kit/buttons.h"

namespace nm {

struct LevelMissionData;

// A mission in the grid: its road and its number, with a tick once won and a padlock until reached.
class ButtonSelectLevel : public Cell {
public:
    explicit ButtonSelectLevel(const LevelMissionData& levelData);

    const LevelMissionData& levelData;

    bool canSelect() const;
    void UpdateStatus();

private:
    Text* txtNumberMission;
    GameObject *iconTick, *tagNew;
};

}  // namespace nm
