#pragma once

#include <string>

#include "core/ui/kit/fwd.h"
#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/ui/ui_component.h"

namespace nm {

// The way to the next Event race: a race button, or during the lock that follows a loss, the time left and a button
// that skips it for an ad. Its screen says when it listens, and acts on the buttons.
class UILoseEventListener : public UiComponent {
public:
    explicit UILoseEventListener(std::string raceLabel);

    Button *raceBtn, *skipBtn;
    // (May race, the time left as text).
    Signal<bool, const std::string&> onUpdateEventLoseTimer;

    void _OnEnable();
    void _OnDisable();

    // The event clock takes note in its next frame.
    static void LiftLock();

private:
    void OnUpdateEventTimer(bool canPlay, TimeSpan timer);
    void ShowLocked(bool locked);

    GameObject *activeObject, *deActiveObject;
    Text* eventCountText;
};

}  // namespace nm
