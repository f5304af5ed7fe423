/*
 * Follows each touch from press to release and turns it into down, up, drag and click calls on the
 * targets that hit testing finds, with hovering, the wheel and keys served beside it. Between
 * frames a touch's state waits in a map under its id: Begin makes it, Move advances it or cancels
 * its targets, End closes it. Begin raises a target's count of holders and LetGo lowers it, so a
 * press has to pass through LetGo before it is dropped. Handlers may switch controls off or
 * destroy them, so refs kept from earlier frames are tested again.
 */
#include "engine/ui/pointer_router.h"

#include "engine/scene/roster.h"
#include "engine/ui/hit_test.h"

namespace nm {
namespace {

// A press that moves this many canvas units is a drag.
constexpr float DragThreshold = 16;

bool IsReady(const Ref<PointerTarget>& target) {
    return target && target->isActiveAndEnabled() && target->interactable();
}

}  // namespace

void PointerRouter::HandleInput() {
    // Loops over its own vector, so that handlers can't disturb the iteration.
    for (const Touch& touch : std::vector{Input::touches()}) {
        if (touch.phase == Touch::Phase::Began) {
            Hover(touch.position);
            // A press that hit nothing is stored too, and keeps the pointer from hovering until
            // that touch lifts.
            presses[touch.id] = Begin(touch.position);
        }
        const auto press = presses.find(touch.id);
        if (press == presses.end()) continue;
        Move(press->second, touch.position);
        if (!touch.lifted()) continue;
        // A touch lifted in any other phase still gets its OnPointerUp, but no click.
        End(press->second, touch.position, touch.phase == Touch::Phase::Ended);
        presses.erase(press);
    }
    if (Input::pointer() != hoverPoint && presses.empty()) Hover(Input::pointer());
    if (Input::wheel() != 0) Scroll(Input::wheel());
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (Input::Pressed(static_cast<Key>(key))) PressByKey(static_cast<Key>(key));
    }
}

PointerRouter::Targets PointerRouter::TargetsOn(const GameObject* object) {
    Targets targets;
    if (!object) return targets;
    for (const auto& component : object->components()) {
        auto* target = dynamic_cast<PointerTarget*>(component.get());
        if (IsReady(target)) targets.emplace_back(target);
    }
    return targets;
}

// Starts with the object itself and climbs; null once the root has been passed.
PointerTarget* PointerRouter::DraggerAbove(const GameObject& object) {
    for (const Ref<PointerTarget>& target : TargetsOn(&object)) {
        if (target->takesDrags()) return target.get();
    }
    return object.parent() ? DraggerAbove(*object.parent()) : nullptr;
}

PointerRouter::Press PointerRouter::Begin(Vec2 screenPoint) {
    const UiHit hit = HitTestUi(screenPoint);
    // The empty press has no canvas, which makes Move and End pass over it.
    if (!hit.receiver || !hit.interactable) return {};
    const Vec2 point = hit.canvas->toScreen().Unmap(screenPoint);
    Press press{hit.canvas, TargetsOn(hit.receiver), DraggerAbove(*hit.receiver), point, point};
    // Noted now, because the targets may be gone by the time it is needed.
    press.handsOn =
        std::ranges::any_of(press.targets, [](const Ref<PointerTarget>& target) { return target->handsOnPress; });
    for (const Ref<PointerTarget>& target : press.targets) {
        ++target->holders;
        target->OnPointerDown({point});
    }
    return press;
}

void PointerRouter::Move(Press& press, Vec2 screenPoint) {
    // One target that is no longer ready releases them all. An empty list passes this test, so a
    // press already let go is not handed on later.
    if (!std::ranges::all_of(press.targets, IsReady)) {
        LetGo(press);
        if (press.handsOn && !press.dragging) {
            press = Begin(screenPoint);
            return;
        }
    }
    if (!press.canvas || !IsReady(press.dragger)) return;

    const Vec2 point = press.canvas->toScreen().Unmap(screenPoint);
    if (!press.dragging) {
        // From (100, 100) to (110, 110) is about 14 units, still a tap; (112, 112) is about 17 and
        // starts the drag.
        if (glm::distance(point, press.start) < DragThreshold) return;
        press.dragging = true;
        // A dragger further up takes the press away from the control under the finger, which then
        // can't click; one that was pressed itself stays held while dragged.
        if (std::ranges::find(press.targets, press.dragger) == press.targets.end()) LetGo(press);
        press.dragger->OnBeginDrag();
    }
    // `last` is still the start at the first drag event, so that delta covers the whole way since
    // the press.
    press.dragger->OnDrag({point, point - std::exchange(press.last, point)});
}

void PointerRouter::End(Press& press, Vec2 screenPoint, bool clicks) {
    // LetGo empties the press's list, and the clicks below still need it.
    const Targets targets = press.targets;
    LetGo(press);
    if (press.dragging && press.dragger) press.dragger->OnEndDrag();
    if (!clicks || press.dragging || !press.canvas) return;

    // Something may have come over it, or switched it off, since it was pressed.
    const UiHit hit = HitTestUi(press.canvas->toScreen() * press.start);
    if (!hit.interactable) return;
    const Vec2 point = press.canvas->toScreen().Unmap(screenPoint);
    for (const Ref<PointerTarget>& target : targets) {
        if (!IsReady(target) || hit.receiver != &target->gameObject()) continue;
        // A release exactly at the start counts even outside the target's rectangle, as the press
        // may have landed on a child that sticks out of it.
        if (point == press.start || target->rectTransform().Contains(point)) target->OnClick();
    }
}

void PointerRouter::LetGo(Press& press) {
    // The list is emptied before any handler runs, so a second call finds nothing and no holder is
    // counted down twice.
    for (const Ref<PointerTarget>& target : std::exchange(press.targets, {})) {
        if (!target) continue;
        --target->holders;
        target->OnPointerUp({press.last});
    }
}

void PointerRouter::Hover(Vec2 screenPoint) {
    hoverPoint = screenPoint;
    const Targets under = TargetsOn(HitTestUi(screenPoint).receiver);
    if (under == hovered) return;
    // `hovered` holds the new targets before the handlers run, and the old ones hear their exit
    // before the new ones hear their enter.
    for (const Ref<PointerTarget>& target : std::exchange(hovered, under)) {
        if (!target) continue;
        target->hovered_ = false;
        target->OnPointerExit();
    }
    for (const Ref<PointerTarget>& target : under) {
        target->hovered_ = true;
        target->OnPointerEnter();
    }
}

void PointerRouter::Scroll(float notches) {
    const UiHit hit = HitTestUi(Input::pointer());
    // The wheel goes where a drag begun at the pointer would go.
    PointerTarget* dragger = hit.receiver && hit.interactable ? DraggerAbove(*hit.receiver) : nullptr;
    if (dragger) dragger->OnWheel(notches);
}

// One key presses one control: the first that a tap would reach.
void PointerRouter::PressByKey(Key key) {
    for (PointerTarget* target : Roster<PointerTarget>::all()) {
        const Canvas* canvas = target->key() == key ? target->gameObject().GetComponentInParent<Canvas>() : nullptr;
        if (!canvas || !IsReady(target)) continue;
        const Vec2 point = canvas->toScreen() * target->rectTransform().canvasPosition();
        const UiHit hit = HitTestUi(point);
        if (hit.receiver != &target->gameObject() || !hit.interactable) continue;
        Press press = Begin(point);
        // Returning here also means that the loop never resumes over a roster that the handlers
        // may have changed.
        return End(press, point, true);
    }
}

}  // namespace nm
