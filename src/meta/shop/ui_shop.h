#pragma once

#include "core/ui/popup_base.h"
#include "flow/race_figures.h"
#include "flow/race_setup.h"

namespace nm {

// OUTLINE
class UIShop : public PopupBase {
public:
    void PrepareShow(bool /*forLose*/, Action /*actionForLose*/, ShopType) {}
};

}  // namespace nm
