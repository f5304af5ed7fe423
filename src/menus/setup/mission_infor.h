#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

struct LevelMissionData;

// Where a mission goes, how far, and what it pays.
class MissionInfor : public UiComponent {
public:
    MissionInfor();

    void SetInforMission(const LevelMissionData& mission, float kilometres);

private:
    Image* picture;
    Text *nameMission, *txtDescribeMission, *valueDistance, *valueGoldReward;
    Amount *map, *weather, *way;
};

}  // namespace nm
