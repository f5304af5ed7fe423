#pragma once

#include <functional>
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
        float shrinksFrom;
        bool withLargeDrawings;
    };

    // What only fades in is painted at its size at rest alone. What comes in larger than at rest, as a stamp does,
    // is painted that large too. A drawing too large to share the atlas waits until it is shown, unless what is
    // queued is about to show.
    static void Queue(const RectTransform& root, bool growsIn = true, float shrinksFrom = 1,
                      bool withLargeDrawings = false);
    // Paints what is still queued at the end of this frame, whatever it takes: before something that must not paint,
    // when the frames before it had too little time.
    static void FinishThisFrame();
    // While it holds, nothing is painted ahead: what is queued then waits, so that no frame of a race paints.
    static void HoldWhile(std::function<bool()> holds);
    // Empties the atlas, behind a loading screen, before a part of the game that shows other things than the last:
    // what was queued to stand by, as an ad is, and is still there is painted ahead again, and the rest when drawn.
    static void StartAfresh();

    // For the engine: paints from where it stopped, for a frame's budget.
    void Advance(Atlas& atlas);

private:
    struct Part {
        Ref<RectTransform> element;
        Ref<Graphic> graphic;
        ShownElement shown;
        Affine canvasToScreen;
        bool growsIn;
        float shrinksFrom;
        bool withLargeDrawings;
    };

    void PaintForBudget(Atlas& atlas);
    // False when nothing is queued.
    bool LayOutNext();
    static void Paint(Painter& painter, const Part& part);

    std::vector<Part> parts;
    size_t next = 0;
};

}  // namespace nm
