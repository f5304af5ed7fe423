#pragma once

#include "core/ui/popup_base.h"

namespace nm {

// OUTLINE
class UIBooster : public PopupBase {};

}  // namespace nm
