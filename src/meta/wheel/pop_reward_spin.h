#pragma once

#include "core/ui/popup_base.h"
#include "flow/race_figures.h"
#include "flow/race_setup.h"

namespace nm {

// OUTLINE
class PopRewardSpin : public PopupBase {
public:
    void PrepareShow(const std::string&, const Sprite&, GachaType) {}
};

}  // namespace nm
