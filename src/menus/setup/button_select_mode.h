#pragma once

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "engine/ui/button.h"

namespace nm {

// A mode's card: open, locked, or coming soon.
class ButtonSelectMode : public Button {
public:
    explicit ButtonSelectMode(ModeOption mode);

    // ComingSoon, once a mode that cannot be raced yet has been reached.
    ModeOption modeType;

    // Looks at the player's level.
    void UpdateStatus();

private:
    const ModeOption mode;
    Image *scene, *emblem, *lock;
    GameObject *play, *onLock;
    Text* txtStatus;
};

}  // namespace nm
