/*
 * Makes each popup a child Text that one linear tween moves, scales and fades, and that is
 * destroyed when the tween completes. The list of popups lets Clear end those still running.
 */
#include "engine/ui/floating_numbers.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_rehearsal.h"

namespace nm {
namespace {

// Shares of a popup's life.
constexpr float PopShare = 0.22f;
constexpr float FadeShare = 0.35f;

}  // namespace

Text& FloatingNumbers::AddPopup(std::string text, const FloatingNumberStyle& style) {
    Text& label = gameObject().CreateChild("floatingNumber").AddComponent<Text>(std::move(text), style.text);
    RectTransform& rect = label.rectTransform();
    rect.anchorMin = rect.anchorMax = Vec2{0.5f};
    rect.fitsContent = glm::bvec2{true};
    rect.ignoresLayout = true;
    // Popups that ended by themselves leave null references behind, which would pile up.
    std::erase_if(popups, [](const Ref<GameObject>& popup) { return !popup; });
    popups.emplace_back(label.gameObject());
    return label;
}

void FloatingNumbers::Rehearse(std::string text, const FloatingNumberStyle& style) {
    Text& sample = AddPopup(std::move(text), style);
    // Inactive, so that the canvas never shows the sample. It stays in the list until Clear.
    sample.gameObject().SetActive(false);
    UiRehearsal::Queue(sample.rectTransform());
}

void FloatingNumbers::Spawn(std::string text, Vec2 position, const FloatingNumberStyle& style) {
    Text& label = AddPopup(std::move(text), style);

    // Position and style are captured by copy, as the tween outlives this call.
    const auto pose = [&label, position, style](float t) {
        label.rectTransform().SetAnchoredPosition(position + style.drift * Eased(Ease::OutQuad, t));
        label.transform().SetLocalScale(Eased(Ease::OutBack, Clamp01(t / PopShare)));
        // Opaque until t = 0.65, then down to clear: at 0.825 it is 0.175 / 0.35 = half.
        label.SetColor(style.color.WithAlpha(style.color.a * Clamp01((1 - t) / FadeShare)));
    };
    // Posed at once, so that it cannot show at full size before the tween's first step.
    pose(0);
    Tweens::Progress(label, style.lifetime, pose).SetEase(Ease::Linear).OnComplete([&label] {
        label.gameObject().Destroy();
    });
}

void FloatingNumbers::Clear() {
    for (const Ref<GameObject>& popup : std::exchange(popups, {})) {
        if (popup) popup->Destroy();
    }
}

}  // namespace nm
