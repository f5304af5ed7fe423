#pragma once

#include "core/ui/popup_base.h"
#include "flow/race_figures.h"
#include "flow/race_setup.h"

namespace nm {

// OUTLINE
class UIEventResult : public PopupBase {
public:
    void PrepareDataEvent(bool, const PlayerResultStats&, const PlayerResultStats&, int /*level*/) {}
};

}  // namespace nm
