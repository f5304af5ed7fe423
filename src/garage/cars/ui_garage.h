#pragma once

#include "core/ui/popup_base.h"

namespace nm {

// OUTLINE
class UIGarage : public PopupBase {};

}  // namespace nm
