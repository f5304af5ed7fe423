#pragma once

#include "core/ui/popup_base.h"
#include "flow/race_figures.h"
#include "flow/race_setup.h"

namespace nm {

// OUTLINE
class UILose : public PopupBase {
public:
    void SetLostType(LoseType, ModeOption, bool /*reviveFree*/) {}
};

}  // namespace nm
