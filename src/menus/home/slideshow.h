#pragma once

#include <vector>

#include "core/ui/kit/fwd.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_component.h"

namespace nm {

// Shows pictures in turn, each sliding in over the last.
class Slideshow : public UiComponent {
public:
    Slideshow();

    float displayTime = 2;
    float transitionTime = 1;
    // Not empty by the time it is shown.
    std::vector<Sprite> pictures;

    // Stops, on the first picture.
    void Rewind();
    void Play();

private:
    Sequence Run();
    void Blend(float share);

    Image *currentImage, *nextImage;
};

}  // namespace nm
