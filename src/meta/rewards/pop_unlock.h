#pragma once

#include "core/ui/popup_base.h"
#include "engine/ui/sprite.h"

namespace nm {

// OUTLINE
class PopUnlock : public PopupBase {
public:
    void PrepareShow(bool /*isUnlockCar*/, Sprite /*thumbCar*/, int /*indexSpriteMode*/, const std::string&) {}
};

}  // namespace nm
