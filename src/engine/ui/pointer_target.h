#pragma once

#include <optional>

#include "engine/base/signal.h"
#include "engine/platform/input.h"
#include "engine/scene/roster.h"
#include "engine/ui/ui_component.h"

namespace nm {

// Positions are in the canvas's space.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};
};

// An element that hears fingers and the mouse. A press goes to the targets of the nearest object that has any, at or
// above the topmost element that blocks it; a drag goes to the nearest one that takes drags, and cancels the press.
class PointerTarget : public UiComponent {
public:
    ~PointerTarget() override { Roster<PointerTarget>::Remove(*this); }

    // The key presses it as a tap would, so not while it is covered.
    std::optional<Key> key() const { return key_; }
    void SetKey(Key key) {
        if (!std::exchange(key_, key)) Roster<PointerTarget>::Add(*this);
    }

    // One that is not interactable still stops presses.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool held() const { return holders > 0; }
    bool hovered() const { return hovered_; }

    // A finger that still holds it as it goes presses, from then on, what is under it: a lesson's copy of a control
    // hands the finger on to the control itself.
    bool handsOnPress = false;

protected:
    PointerTarget() { rectTransform().blocksPointer = true; }

private:
    friend class PointerRouter;

    virtual void OnPointerDown(const PointerEvent&) {}
    // Follows every OnPointerDown, wherever and however the press ends.
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnClick() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    virtual bool takesDrags() const { return false; }
    virtual void OnBeginDrag() {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag() {}
    virtual void OnWheel(float /*notches*/) {}

    std::optional<Key> key_;
    bool interactable_ = true;
    bool hovered_ = false;
    int holders = 0;
};

// Hands the pointer's events on, for pedals, turntables and the like.
class PointerArea : public PointerTarget {
public:
    Signal<> onDown, onUp, onEnter, onExit;
    Signal<const PointerEvent&> onDrag;

private:
    void OnPointerDown(const PointerEvent&) override { onDown.Emit(); }
    void OnPointerUp(const PointerEvent&) override { onUp.Emit(); }
    void OnPointerEnter() override { onEnter.Emit(); }
    void OnPointerExit() override { onExit.Emit(); }
    bool takesDrags() const override { return onDrag.hasListeners(); }
    void OnDrag(const PointerEvent& event) override { onDrag.Emit(event); }
};

}  // namespace nm
