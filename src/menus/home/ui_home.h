#pragma once

#include "core/ui/popup_base.h"
#include "flow/race_figures.h"
#include "flow/race_setup.h"

namespace nm {

// OUTLINE
class UIHome : public PopupBase {
public:
    void AnimFadeHome(bool, bool) {}
    void OnGarage() {}
    void OnSpin() {}
};

}  // namespace nm
