/*
 * Moves a content rectangle behind a clipping window, along one axis. The content's
 * anchoredPosition is the one record of the scroll, and offset() and SetOffset() translate it.
 * Drags write it directly and leave `coasting` set, so after the release LateUpdate carries the
 * speed on and pulls the content back from past an end. ScrollTo stops both the tween and the
 * coasting before it moves, so that neither overwrites its result.
 */
#include "engine/ui/scroll_view.h"

#include "engine/base/time.h"
#include "engine/tween/tweens.h"

namespace nm {
namespace {

// Seconds in which a speed or a gap falls by e.
constexpr float CoastLag = 0.4f;
constexpr float SpringLag = 0.07f;
constexpr float FingerLag = 0.04f;
constexpr float RestingSpeed = 20;
// How much of a drag past an end the content follows.
constexpr float Resistance = 0.35f;
constexpr float WheelStep = 220;
constexpr float WheelSeconds = 0.15f;

}  // namespace

ScrollView::ScrollView(UiAxis axis)
    : axis_(axis), content_(gameObject().CreateChild("content").AddComponent<RectTransform>()) {
    rectTransform().clipsChildren = true;
    // The content hangs from the left at 0 or, as y points up, from the top at 1, so an offset of
    // 0 shows its start.
    content_.anchorMin[axis] = content_.anchorMax[axis] = content_.pivot[axis] = axis == Horizontal ? 0 : 1;
    content_.fitsContent[axis] = true;
}

float ScrollView::offset() const {
    return content_.anchoredPosition()[axis_] * direction();
}

void ScrollView::SetOffset(float offset) {
    Vec2 position{0};
    position[axis_] = offset * direction();
    content_.SetAnchoredPosition(position);
}

float ScrollView::maxOffset() const {
    return std::max(0.f, content_.size()[axis_] - rectTransform().size()[axis_]);
}

float ScrollView::normalizedPosition() const {
    return InverseLerp(0, maxOffset(), offset());
}

bool ScrollView::moving() const {
    return coasting || Tweens::IsTweening(*this);
}

void ScrollView::ScrollTo(float to, float seconds) {
    Tweens::Kill(*this);
    coasting = false;
    to = std::clamp(to, 0.f, maxOffset());
    if (seconds <= 0) return SetOffset(to);
    Tweens::Property(*this, *this, &ScrollView::offset, &ScrollView::SetOffset, to, seconds);
}

// Measured by the layout alone, so that it holds while the screen is scaled away.
void ScrollView::CenterOn(const RectTransform& descendant, float seconds) {
    Vec2 middle{0};
    for (const RectTransform* element = &descendant; element && element != &content_; element = element->parent()) {
        middle = element->toParent() * middle;
    }
    // In a column 1000 long, a middle at y = 200 is 500 - 200 = 300 from the top; a window of 400
    // then scrolls to 300 - 200 = 100.
    const float fromStart = content_.size()[axis_] / 2 - middle[axis_] * direction();
    ScrollTo(fromStart - rectTransform().size()[axis_] / 2, seconds);
}

void ScrollView::OnDisable() {
    dragging = false;
    // ScrollTo clamps, so a content let go past an end is put back at once.
    if (coasting) ScrollTo(offset());
}

void ScrollView::OnBeginDrag() {
    Tweens::Kill(*this);
    dragging = coasting = true;
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const bool beyondEnd = offset() < 0 || offset() > maxOffset();
    const float step = event.delta[axis_] * direction() * (beyondEnd ? Resistance : 1);
    SetOffset(offset() + step);
    const float delta = Time::unscaledDelta();
    // A frame of no length has no speed, and would divide by zero.
    if (delta > 0) velocity = Lerp(velocity, step / delta, Damping(FingerLag, delta));
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(offset() - notches * WheelStep, WheelSeconds);
}

void ScrollView::LateUpdate() {
    if (!coasting || dragging) return;
    const float delta = Time::unscaledDelta();
    const float excess = offset() - std::clamp(offset(), 0.f, maxOffset());
    velocity *= 1 - Damping(excess == 0 ? CoastLag : SpringLag / 2, delta);
    SetOffset(offset() + velocity * delta - excess * Damping(SpringLag, delta));
    // ScrollTo clears `coasting` and clamps away the last fraction of a unit.
    if (std::abs(velocity) < RestingSpeed && std::abs(excess) < 1) ScrollTo(offset());
}

}  // namespace nm
