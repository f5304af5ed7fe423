#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/base/date_time.h"
#include "engine/ui/ui_component.h"

namespace nm {

class UIToolTip;

// Shows the event's name, and counts down to its start or its end for as long as it is enabled.
class UIEventStatusListener : public UiComponent {
public:
    // All optional, and parts of the same screen.
    UIToolTip* tooltip = nullptr;
    Text* eventCountText = nullptr;
    Text* eventName = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnUpdateEventTimer(bool newStatus, TimeSpan timer);
};

}  // namespace nm
