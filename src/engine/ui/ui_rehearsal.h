#pragma once

#include <vector>

#include "engine/ui/painter.h"

namespace nm {

// Paints ahead, into the interface's atlas, what a part of the interface may come to show: its hidden parts too, at
// the size they rest at and at the half size they pass on their way in, and a number's other digits. The work is
// spread over the next frames, drawn or not, within a budget a frame, so that showing that part later paints nothing.
class UiRehearsal {
public:
    struct Root {
        Ref<RectTransform> element;
        bool growsIn;
        bool paintsLarge;
    };

    // What only fades in is painted at its size at rest alone. Drawings too large to share the atlas are left until
    // they are shown. Of a part `aboutToShow`, only those are painted, on threads of their own from now.
    static void Queue(const RectTransform& root, bool growsIn = true, bool aboutToShow = false);
    // Paints what is still queued at the end of this frame, whatever it takes: before something that must not paint,
    // when the frames before it had too little time.
    static void FinishThisFrame();

    // For the engine: paints from where it stopped, for a frame's budget.
    void Advance(Atlas& atlas);

private:
    struct Part {
        Ref<RectTransform> element;
        Ref<Graphic> graphic;
        ShownElement shown;
        Affine canvasToScreen;
        bool growsIn;
        bool paintsLarge;
    };

    // False when nothing is queued.
    bool LayOutNext();
    static void Paint(Painter& painter, const Part& part);

    std::vector<Part> parts;
    size_t next = 0;
};

}  // namespace nm
