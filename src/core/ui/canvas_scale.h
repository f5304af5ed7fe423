#pragma once

#include "engine/scene/component.h"

namespace nm {

class Canvas;

// Makes its canvas keep its width on screens narrower than 16:9, so that there is never less room than was laid out.
class CanvasScale : public Component {
public:
    CanvasScale();

private:
    void Awake() override { Update(); }
    // A window can change its shape at any time.
    void Update() override;

    Canvas& canvas;
    float wideMatch;
};

}  // namespace nm
