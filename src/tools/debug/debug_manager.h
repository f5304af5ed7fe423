#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/base/signal.h"
#include "engine/scene/singleton.h"

namespace nm {

// The hidden debug panel, on a canvas of its own. Seven taps on a version label open it, and one more closes it.
class DebugManager : public PersistentSingleton<DebugManager> {
public:
    static constexpr int TapsToOpen = 7;

    DebugManager();

    // The top bar refreshes by this.
    Signal<> onMoneyAdded;

    // On until the start-up switches it off. Without a manager it is off, and the count is 0.
    static bool IsOn() { return Instance() && Instance()->isOn; }
    static void SetIsOn(bool value);
    static int Count() { return Instance() ? Instance()->count : 0; }
    static void SetCount(int value);

    void UnlockAll();
    void OnAddGold();
    void OnAutoPilotClick();
    void ChangeSteerAmount(float value);

private:
    struct View {
        explicit View(GameObject& root);

        GameObject *homeUI, *ingameUI;
        LabelButton *unlockAll, *addGold, *autoPilot;
        Slider* steerAmountSlider;
        Text* steeringText;
    };

    View view{gameObject()};
    bool isOn = true;
    int count = 0;
    bool isAutoPilot = true;
};

}  // namespace nm
