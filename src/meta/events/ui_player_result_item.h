#pragma once

#include <string>

#include "core/ui/kit/fwd.h"
#include "engine/base/color.h"
#include "engine/ui/ui_component.h"

namespace nm {

struct PlayerResultStats;

// One racer's line in the result of an Event race.
class UIPlayerResultItem : public UiComponent {
public:
    UIPlayerResultItem(std::string place, Color placeColor);

    void SetText(const PlayerResultStats& result, bool isDefault = true);

private:
    Panel& backGround;
    Image* playerFlag;
    Text *playerName, *playerTime;
};

}  // namespace nm
