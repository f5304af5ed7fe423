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
    // What is done with the drawings too large to share the atlas: left until they are shown; painted too, as for a
    // screen about to show; or painted alone, on threads of their own, as for a screen about to open over one that is
    // being painted, so that what shares the atlas is painted where the frames would put it.
    enum class LargeDrawings { Leave, Too, Only };
    struct Root {
        Ref<RectTransform> element;
        bool growsIn;
        float shrinksFrom;
        LargeDrawings large;
    };

    // What only fades in is painted at its size at rest alone. What comes in larger than at rest, as a stamp does,
    // is painted that large too.
    static void Queue(const RectTransform& root, bool growsIn = true, float shrinksFrom = 1,
                      LargeDrawings large = LargeDrawings::Leave);
    // Paints what is still queued at the end of this frame, whatever it takes: before something that must not paint,
    // when the frames before it had too little time.
    static void FinishThisFrame();
    // While it holds, nothing is painted ahead: what is queued then waits, so that no frame of a race paints.
    static void HoldWhile(std::function<bool()> holds);
    // Empties the atlas, behind a loading screen, before a part of the game that shows other things than the last:
    // what was queued to stand by, as an ad is, and is still there is painted ahead again, and the rest when drawn.
    static void StartAfresh();
    // Lets go of the textures of their own that the large drawings of that part of the interface hold, once it is
    // closed and none of it will show before it is queued again: the next to show them paints them again.
    static void LetGoOfLargeDrawings(const RectTransform& root);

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
        LargeDrawings large;
    };

    // False while a drawing that it met is still being painted, so that it is let go in a later frame.
    static bool LetGoUnder(Atlas& atlas, const RectTransform& root);
    void PaintForBudget(Atlas& atlas);
    // False when nothing is queued.
    bool LayOutNext();
    static void Paint(Painter& painter, const Part& part);

    std::vector<Part> parts;
    size_t next = 0;
};

}  // namespace nm
