#pragma once

#include "core/ui/kit/fwd.h"
#include "engine/ui/ui_component.h"

namespace nm {

// Draws the eye to a place on the screen: a pulsing ring round it, a tapping hand, and a few words.
class TutorialPointer : public UiComponent {
public:
    TutorialPointer();

    void SetHint(std::string_view words);
    // In the canvas's space.
    void PointAt(const Rect& place);

private:
    Panel* ring;
    RectTransform* wrist;
    Image* hand;
    Panel* bubble;
    Text* txtHint;
};

}  // namespace nm
