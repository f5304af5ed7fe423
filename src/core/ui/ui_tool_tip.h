#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nm {

class UIAnimBase;

using ToolTipCondition = std::function<bool()>;

// Shows a hint while a condition holds. If its object has a UIAnimBase, that pops again every few seconds.
class UIToolTip : public Component {
public:
    bool checkWhenEnable = false;
    Ref<GameObject> toolTip;
    ToolTipCondition activeEvent;

    // Asks the condition now.
    void ShowToolTip();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { repetition.Kill(); }
    void Pop();

    UIAnimBase* anim = nullptr;  // unknown until after the first enabling
    Tween repetition;
};

}  // namespace nm
