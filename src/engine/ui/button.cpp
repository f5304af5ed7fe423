/*
 * Turns presses into signals and into a look that eases in and out. The pointer handlers note the
 * time and emit, and Affect works out from that time how deep the button is pressed whenever the
 * canvas is laid out, so no tween has to run. Toggle adds a state that each click flips.
 */
#include "engine/ui/button.h"

#include "engine/base/time.h"

namespace nm {
namespace {

constexpr float PressSeconds = 0.05f;
constexpr float ReleaseSeconds = 0.14f;
// A pressed button draws in by this much, but by no more than that many units.
constexpr float PressShrink = 0.06f;
constexpr float LargestShrink = 18;
constexpr float PressedBrightness = 0.86f;
constexpr float HoverBrightness = 1.12f;
constexpr float DisabledBrightness = 0.62f;
constexpr float DisabledSaturation = 0.15f;

}  // namespace

void Button::OnPointerDown(const PointerEvent&) {
    changedAt = Time::unscaledNow();
    onDown.Emit();
}

void Button::OnPointerUp(const PointerEvent&) {
    changedAt = Time::unscaledNow();
    onUp.Emit();
}

void Button::Affect(ShownElement& shown) const {
    if (!showsState) return;
    if (!interactable()) {
        shown.brightness *= DisabledBrightness;
        shown.saturation *= DisabledSaturation;
        return;
    }
    const auto since = static_cast<float>(Time::unscaledNow() - changedAt);
    const float depth = held() ? SmoothStep(0, PressSeconds, since) : 1 - SmoothStep(0, ReleaseSeconds, since);
    shown.brightness *= Lerp(hovered() ? HoverBrightness : 1.f, PressedBrightness, depth);

    // At 200 units wide it shrinks by 0.06, at 600 by 18 / 600 = 0.03. The inner max keeps a width
    // of zero from dividing.
    const float scale = 1 - depth * std::min(PressShrink, LargestShrink / std::max(shown.size.x, 1.f));
    // Scales about the element's origin. It stays out of toCanvas, which hit testing reads, so the
    // area that takes the press does not shrink.
    shown.squeeze = Affine::Translation(shown.toCanvas.origin * (1 - scale)) * Affine::Scaling(scale) * shown.squeeze;
}

void Toggle::SetOn(bool isOn) {
    if (isOn == isOn_) return;
    // Stored before the signal, so that listeners already read the new state.
    SetOnWithoutNotify(isOn);
    onValueChanged.Emit(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
    isOn_ = isOn;
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
}

void Toggle::OnClick() {
    SetOn(!isOn_);
    Button::OnClick();
}

}  // namespace nm
