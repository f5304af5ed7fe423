#pragma once

#include "core/ui/popup_base.h"
#include "flow/race_figures.h"
#include "flow/race_setup.h"

namespace nm {

// OUTLINE
class PopLevelUp : public PopupBase {
public:
    void SetActionClaimComplete(Action) {}
};

}  // namespace nm
