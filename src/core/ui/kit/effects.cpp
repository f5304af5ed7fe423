/*
 * Builds the lights and particle effects that go with rewards. Glow and rays are tinted images,
 * the rays turned by a small component of their own; the other three are particle settings handed
 * to a UiParticles. Confetti starts when enabled, while the burst and the flying icons wait to be
 * triggered.
 */
#include "core/ui/kit/effects.h"

#include "engine/base/time.h"

namespace nm {
namespace {

// Turns on unscaled time: rewards are shown while the game stands still, too.
class SlowTurn : public Component {
    static constexpr float DegreesPerSecond = -14;

    // Scaling by the frame's time keeps the speed the same at any frame rate; a full turn takes
    // about 26 seconds.
    void Update() override { transform().Rotate({0, 0, DegreesPerSecond * Time::unscaledDelta()}); }
};

TexturePtr GlowTexture() {
    constexpr int Side = 64;
    const auto paint = [] {
        Bitmap bitmap{Size{Side}, Colors::White};
        for (int y = 0; y < Side; ++y) {
            for (int x = 0; x < Side; ++x) {
                // Pixel centres are mapped to -1..1 on both axes, so the length is 0 in the middle
                // and 1 at the middle of a side. Corners lie beyond 1, where SmoothStep stays at 1
                // and the strength at 0, so the square's outline never shows.
                const float strength = 1 - SmoothStep(0, 1, glm::length((Vec2{x, y} + 0.5f) / (Side / 2.f) - 1.f));
                // Squaring makes the light fall off sooner: halfway out the strength is 0.5 and
                // the alpha a quarter.
                bitmap.at(x, y).a = ToByte(strength * strength);
            }
        }
        return bitmap;
    };
    // Painted for the first glow and shared by those after it. It is white so that the tint alone
    // decides the colour.
    static const auto texture = std::make_shared<Texture>(Size{Side}, paint, TextureSettings{.mipmaps = false});
    return texture;
}

}  // namespace

Widget<Image> AddGlow(Parent parent, std::string name, Color color) {
    const auto glow = AddImage(parent, std::move(name), GlowTexture()).Floating().Tinted(color);
    // Without this the image would keep its square shape; stretched, the glow becomes an ellipse
    // in an oblong rectangle.
    glow->fit = ImageFit::Stretch;
    glow->additive = true;
    return glow;
}

Widget<Image> AddRays(Parent parent, std::string name, Color color) {
    const auto rays = AddImage(parent, std::move(name), Sprite::Svg("rays")).Floating().Tinted(color);
    rays->decorative = true;
    rays.Add<SlowTurn>();
    return rays;
}

Widget<UiParticles> AddConfetti(Parent parent, std::string name) {
    UiParticleSettings confetti{
        .sprites = {Sprite::Icon("stop")},
        .colors = {Theme::Amber, Theme::Cyan, Theme::Green, Theme::Red, Colors::White, Color::Hex(0xC77DFF)},
        .bursts = {{0, 50}, {0.5f, 25}},
        .rate = 6,
        .playsOnEnable = true,
        .lifetime = 4,
        .size = {36, 64},
        .speed = {100, 900},
        .direction = {130, 230},
        .spin = {-260, 260},
        .gravity = 380,
        .drag = 1.4f,
        .tumbles = true,
    };
    // The pieces start from a strip between 40 and 20 above the parent's top edge, so they enter
    // from outside it.
    return AddWidget<UiParticles>(parent, std::move(name), std::move(confetti)).Floating().Top(-40).Height(20);
}

Widget<UiParticles> AddRewardBurst(Parent parent, std::string name) {
    UiParticleSettings burst{
        .sprites = {Sprite::Icon("star")},
        .colors = {Theme::Amber, Theme::Amber, Colors::White, Theme::Cyan},
        .bursts = {{0, 30}},
        .lifetime = 0.9f,
        .size = {24, 68},
        .speed = {400, 1500},
        .spin = {-300, 300},
        .gravity = 700,
        .drag = 4,
        .fadeOut = 0.5f,
    };
    return AddWidget<UiParticles>(parent, std::move(name), std::move(burst)).Floating().Sized(30);
}

Widget<ParticleLockAt> AddFlyingIcons(Parent parent, std::string name, Sprite icon) {
    // With no fade, the icons stay solid until they reach the counter.
    UiParticleSettings scatter{
        .sprites = {std::move(icon)},
        .bursts = {{0, 4}, {0.08f, 4}},
        .lifetime = 1.1f,
        .size = {48, 60},
        .speed = {250, 650},
        .drag = 4,
        .fadeOut = 0,
    };
    const auto particles = AddWidget<UiParticles>(parent, std::move(name), std::move(scatter)).Floating().Sized(20);
    ParticleLockAt& flight = particles.Add<ParticleLockAt>(*particles);
    // Keep this below the lifetime of 1.1, or the icons would be gone before they turn toward
    // their target.
    flight.lockAtTime = 0.75f;
    flight.distanceToKill = 12;
    // The flight component is returned, not the particles it steers, because callers start the
    // effect through its Emit.
    return Widget{flight};
}

}  // namespace nm
