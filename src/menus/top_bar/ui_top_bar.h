#pragma once

#include "core/ui/popup_base.h"
#include "flow/race_figures.h"
#include "flow/race_setup.h"

namespace nm {

// OUTLINE
class UITopBar : public PopupBase {
public:
    UITopBar() { IsStatic = true; }
    void UpdateMoney() {}
    void UpdateTopBar(bool, Action, const std::string&, bool, Action, bool) {}
};

}  // namespace nm
