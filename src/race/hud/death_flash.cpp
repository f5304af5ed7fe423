/*
 * Lays a red vignette and a broken glass picture over the screen and drives their common opacity
 * through one CanvasGroup. Play turns the glass, enables the component and runs a single tween,
 * which at its end disables the component and then calls the caller back.
 */
#include "race/hud/death_flash.h"

#include "core/ui/kit/kit.h"
#include "engine/base/random.h"
#include "engine/render/texture.h"
#include "engine/tween/tweens.h"

namespace nm {
namespace {

constexpr float FlashTime = 2;  // seconds

TexturePtr Vignette() {
    static const TexturePtr texture = Texture::Painted(Size{128}, [](Vec2 at) {
        const float edge = SmoothStep(0.25f, 0.75f, glm::length(at - 0.5f));
        return Lerp(Color::Hex(0xFF3030, 0.08f), Color::Hex(0x8A0010, 0.88f), edge);
    });
    return texture;
}

}  // namespace

DeathFlash::DeathFlash() : group(gameObject().AddComponent<CanvasGroup>()) {
    AddImage(*this, "vignette", Vignette())->fit = ImageFit::Stretch;
    brokenImage = AddImage(*this, "brokenImage", Sprite::Svg("broken_glass")).Sized(1000);
    // Most races end in a crash.
    brokenImage->paintedAheadWhenLarge = true;
}

void DeathFlash::Play(Action onDone) {
    // Over two seconds this gives 0.6 at once, full strength at 0.08 s, 0.8 at 1.4 s and nothing
    // at 2 s.
    const Curve strength{{0, 0.6f}, {0.04f, 1}, {0.7f, 0.8f}, {1, 0}};
    brokenImage->transform().SetLocalEulerAngles({0, 0, 90.f * Random::looks().Range(0, 4)});
    SetActive(true);
    // The tween below names the group as its target, which lets a second Play find the first one
    // here.
    Tweens::Kill(group);
    Tweens::Progress(*this, FlashTime, [this, strength](float t) { group.SetAlpha(strength.Evaluate(t)); })
        .SetEase(Ease::Linear)
        .SetTarget(group)
        .OnComplete([this, onDone] {
            SetActive(false);
            Call(onDone);
        });
}

}  // namespace nm
