#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace nm {

class Button;

// Sends the clicks of its object's Button through the interstitial gate. The object's name is the placement.
class ButtonInter final : public Component {
public:
    explicit ButtonInter(bool startLevel);

    bool startLevel;  // an interstitial is due for this button
    Signal<> OnInterSuccess;

    void ShowInter();

private:
    void OnEnable() override;
    void OnDisable() override;

    Button& button;
};

}  // namespace nm
