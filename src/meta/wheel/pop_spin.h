#pragma once

#include "core/ui/popup_base.h"
#include "flow/race_figures.h"
#include "flow/race_setup.h"

namespace nm {

// OUTLINE
class PopSpin : public PopupBase {
public:
    void OnSpin() {}
};

}  // namespace nm
