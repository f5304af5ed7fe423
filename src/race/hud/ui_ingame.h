#pragma once

#include "core/ui/popup_base.h"

namespace nm {

// The screen of a race. It is empty: each race scene's UIIngameController lays its HUD out in it.
class UIIngame : public PopupBase {
public:
    UIIngame() { UseFade(); }
};

}  // namespace nm
