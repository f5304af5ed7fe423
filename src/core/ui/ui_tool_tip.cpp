/*
 * Shows or hides a hint as its condition answers, and replays the entrance animation on a timer
 * that each pop sets again, until disabling the component kills the pending one.
 */
#include "core/ui/ui_tool_tip.h"

#include "core/ui/ui_anim.h"
#include "engine/tween/tweens.h"

namespace nm {
namespace {

constexpr float RepeatSeconds = 3;

}  // namespace

void UIToolTip::ShowToolTip() {
    if (toolTip) toolTip->SetActive(activeEvent && activeEvent());
}

void UIToolTip::Start() {
    anim = GetComponent<UIAnimBase>();
}

void UIToolTip::OnEnable() {
    if (checkWhenEnable) ShowToolTip();
    if (anim && isActiveAndEnabled()) Pop();
}

void UIToolTip::Pop() {
    anim->PreAnimIn();
    anim->AnimIn();
    repetition = Tweens::Delay(*this, RepeatSeconds, [this] { Pop(); });
}

}  // namespace nm
