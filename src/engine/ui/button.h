#pragma once

#include "engine/ui/pointer_target.h"

namespace nm {

// Anything that can be tapped. With all that is under it, it dips while held, lights up under the mouse, and turns
// grey when not interactable.
class Button : public PointerArea {
public:
    Signal<> onClick;
    // Switch off for one that should not look like a button, such as a backdrop.
    bool showsState = true;

protected:
    void OnClick() override { onClick.Emit(); }

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void Affect(ShownElement& shown) const override;

    double changedAt = -1;
};

// A button that switches on and off.
class Toggle : public Button {
public:
    Signal<bool> onValueChanged;
    // Each is active in its own state.
    Ref<GameObject> onLook, offLook;

    bool isOn() const { return isOn_; }
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

private:
    void OnClick() override;

    bool isOn_ = false;
};

}  // namespace nm
