#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

// Red edges and a shattered screen, for the two seconds after a crash.
class DeathFlash : public UiComponent {
public:
    DeathFlash();

    void Play(Action onDone);

private:
    CanvasGroup& group;
    Image* brokenImage;
};

}  // namespace nm
