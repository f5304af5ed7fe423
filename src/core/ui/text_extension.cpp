/*
 * Animates a number in a text by rewriting it at each step of a tween, then scales the text up and
 * back before calling the caller's action.
 */
#include "core/ui/text_extension.h"

#include "engine/base/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace nm {
namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseUpSeconds = 0.125f;
constexpr float PulseDownSeconds = 0.25f;

void Pulse(Text& text, const Action& onDone) {
    Tweens::Timeline(text)
        .Append(Tweens::Scale(text, text.transform(), PulseScale, PulseUpSeconds).SetEase(Ease::InCubic))
        .Append(Tweens::Scale(text, text.transform(), 1.f, PulseDownSeconds).SetEase(Ease::OutCubic))
        .SetTarget(text)
        .OnComplete(onDone);
}

}  // namespace

void TextExtension::DONumber(Text* target, double startValue, double endValue, float duration,
                             const std::string& format, Action actionOnDone) {
    if (!target) return;
    // Skipping the callbacks keeps an interrupted count from starting its pulse or calling its own
    // action. This comes before the check for a hidden text, so an old count cannot overwrite the
    // last number.
    Tweens::Complete(*target, Callbacks::Skip);
    Tweens::Complete(target->transform(), Callbacks::Skip);
    if (!target->gameObject().activeInHierarchy()) return target->SetText(FormatNumber(endValue, format));

    // In doubles, which hold any amount of gold exactly.
    const auto write = [=](float t) {
        // From 100 to 200, t = 0.25 writes 125.
        target->SetText(FormatNumber(std::lerp(startValue, endValue, double{t}), format));
    };
    Tweens::Progress(*target, duration, write).SetTarget(*target).OnComplete([=] { Pulse(*target, actionOnDone); });
}

}  // namespace nm
