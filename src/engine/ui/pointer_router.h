#pragma once

#include <map>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_target.h"

namespace nm {

// Turns the frame's touches, wheel and keys into the events of PointerTargets. It looks at the canvases only in
// frames in which something begins, ends or hovers.
class PointerRouter {
public:
    void HandleInput();

private:
    using Targets = std::vector<Ref<PointerTarget>>;

    struct Press {
        Ref<Canvas> canvas;
        Targets targets;
        Ref<PointerTarget> dragger;
        Vec2 start{0};
        Vec2 last{0};
        bool dragging = false;
        bool handsOn = false;  // to what is under the finger once its targets go
    };

    static Targets TargetsOn(const GameObject* object);
    static PointerTarget* DraggerAbove(const GameObject& object);
    static Press Begin(Vec2 screenPoint);
    static void Move(Press& press, Vec2 screenPoint);
    static void End(Press& press, Vec2 screenPoint, bool clicks);
    static void LetGo(Press& press);
    static void Scroll(float notches);
    static void PressByKey(Key key);
    void Hover(Vec2 screenPoint);

    std::map<int, Press> presses;  // by touch
    Targets hovered;
    Vec2 hoverPoint{0};
};

}  // namespace nm
