/*
 * Builds the effects around prizes and celebrations: seals, halos, shines, full-screen stages and
 * the turning of a prize. Most builders return a widget that is hidden or that plays when enabled,
 * while small components do the lasting work, such as pulsing an outline or holding the banner
 * back. For a flip, TurnFaceDown has to come before FlipIn, whose tween a sequence can await
 * through WaitFor.
 */
#include "meta/common/flourishes.h"

#include "core/audio/sound_fx.h"
#include "core/ui/ui_anim.h"
#include "engine/base/time.h"
#include "engine/platform/device.h"
#include "engine/tween/tweens.h"
#include "flow/route_controller.h"
#include "flow/steps/banners.h"
#include "flow/steps/start_up.h"

namespace nm {
namespace {

constexpr float GrowSeconds = 0.8f;
constexpr float TurnDelay = 0.25f;
constexpr float TurnSeconds = 0.25f;
constexpr float ThumpSeconds = 0.2f;
constexpr float GlowAlpha = 0.75f;
constexpr float RaysAlpha = 0.6f;

// Lets a graphic swell and fade.
class Breathing : public Component {
public:
    explicit Breathing(Graphic& graphic) : graphic(graphic) {}

private:
    static constexpr double RadiansPerSecond = 5;

    void Update() override {
        // The sine runs from -1 to 1, so the alpha stays between 0.4 and 1, and at 5 radians a
        // second one breath takes about 1.26 seconds. Unscaled time keeps it going when the game's
        // time is slowed or stopped.
        graphic.SetAlpha(0.7f + 0.3f * static_cast<float>(std::sin(Time::unscaledNow() * RadiansPerSecond)));
    }

    Graphic& graphic;
};

// A celebration darkens the whole screen, and an ad lit up over it would steal the moment. The native banner steps
// away while any celebration is up, and comes back as it was when the last has gone.
class BannerAside : public Component {
private:
    void OnEnable() override {
        RouteController* route = RouteController::Instance();
        if (!route || !route->startUp().InitDone()) return;
        entered = true;
        // The count is shared by all stages. With two open, the first takes it from 0 to 1 and
        // hides the banner, and the second only makes it 2. Were the state saved again then, the
        // hidden banner would be taken for its normal state.
        if (celebrations++ > 0) return;
        wasShowing = route->banners().ShowNativeBanner();
        route->banners().SetShowNativeBanner(false);
    }

    void OnDisable() override {
        // Only a stage that was counted may lower the count, since OnEnable returns early before
        // start-up is done. From 2 to 1 nothing happens, and from 1 to 0 the banner gets its saved
        // state back.
        if (!std::exchange(entered, false) || --celebrations > 0) return;
        if (RouteController* route = RouteController::Instance()) route->banners().SetShowNativeBanner(wasShowing);
    }

    bool entered = false;
    static inline int celebrations = 0;
    static inline bool wasShowing = false;
};

Widget<UIAnimPopup> RiseOnEnable(const Widget<RectTransform>& content) {
    UIAnimPopup& anim = content.Add<UIAnimPopup>();
    anim.offsetIn = {0, -40};
    anim.easeAnim = Ease::OutCubic;
    anim.timeAnim = 0.25f;
    anim.playonEnable = true;
    return Widget{anim};
}

}  // namespace

ClaimedMark::ClaimedMark(float sealSize)
    : seal(MakeStamp(AddImage(*this, "seal", Sprite::Svg("stamp_claimed")).Sized(sealSize).Turned(10)->gameObject(),
                     3.5f)) {
    gameObject().AddComponent<Panel>(PanelStyle{.top = Theme::Ink.WithAlpha(0.55f), .radius = Theme::Radius});
}

// The mark must be active before it animates. PreAnimIn puts the seal in its starting state, and
// Thump is passed as the end of the entrance, so that it comes with the landing.
void ClaimedMark::StampIn() {
    SetActive(true);
    seal.PreAnimIn();
    seal.AnimIn(Thump);
}

void ClaimedMark::MoveSealRight(float distance) {
    Widget{seal}.Right(distance);
}

Widget<ClaimedMark> AddClaimedMark(Parent parent, std::string name, float sealSize) {
    return AddWidget<ClaimedMark>(parent, std::move(name), sealSize).Floating().Hidden();
}

Widget<Panel> AddHalo(Parent parent, std::string name, Color color) {
    const PanelStyle ring = Looks::Edged({.top = Colors::Clear, .radius = Theme::Radius}, color, 4);
    PanelStyle glow = Looks::Edged(ring, color, 9);
    glow.blur = 10;
    const auto halo = AddPanel(parent, std::move(name), glow).Floating().Hidden();
    // Breathing is given the wide blurred outline, while the sharp ring is a separate panel inside
    // it.
    halo.Add<Breathing>(*halo);
    AddPanel(halo, "ring", ring);
    return halo;
}

Widget<RectTransform> AddShine(Parent parent, std::string name, Color color) {
    const auto shine = AddGroup(parent, std::move(name)).Floating();
    AddGlow(shine, "glow", color);
    AddRays(shine, "rays");
    TintShine(shine->gameObject(), color);
    return shine;
}

// Finds the two images by the names that AddShine gives them, so these must change together.
// AddShine colours through here as well, so a new shine and a retinted one have the same alphas.
void TintShine(GameObject& shine, Color color) {
    shine.Find("glow")->GetComponent<Image>()->SetColor(color.WithAlpha(GlowAlpha));
    shine.Find("rays")->GetComponent<Image>()->SetColor(color.WithAlpha(RaysAlpha));
}

Widget<UIAnimPopup> AddStage(Parent parent, std::string name) {
    Panel* backdrop = AddBackdrop(parent, 0.92f);
    const auto stage = RiseOnEnable(AddGroup(parent, std::move(name)));
    // The backdrop is a sibling of the stage, not a child, so the animation has to be told of it.
    stage->bgImage = backdrop;
    stage.Add<BannerAside>();
    return stage;
}

Widget<UIAnimPopup> AddPage(Parent parent, std::string name) {
    AddWallpaper(parent);
    return RiseOnEnable(AddContentArea(parent, std::move(name)));
}

UIScaleAnimBase& MakeStamp(GameObject& element, float startScale) {
    UIScaleAnimBase& stamp = element.AddComponent<UIScaleAnimBase>();
    stamp.startScale = startScale;
    // InCubic gathers speed towards the end, so the element is fastest as it lands.
    stamp.easeIn = Ease::InCubic;
    stamp.timeIn = 0.25f;
    stamp.offsetIn = Vec2{0};
    return stamp;
}

void Thump() {
    Device::Vibrate(ThumpSeconds);
    SoundFX::vibrateSnd();
}

// Tweens still running are killed first, or they would go on changing the scale and the turn set
// here.
void TurnFaceDown(Transform& prize) {
    Tweens::Kill(prize);
    prize.SetLocalScale(0);
    prize.SetLocalEulerAngles({0, -180, 0});
}

// The turn runs from 0.25 to 0.5 seconds and the growing until 0.8, so whoever waits for the
// returned tween goes on about 0.3 seconds before the prize has its full size.
Tween FlipIn(const Referable& owner, Transform& prize) {
    Tweens::Scale(owner, prize, 1.f, GrowSeconds).SetEase(Ease::OutBack);
    return Tweens::LocalRotate(owner, prize, Vec3{0}, TurnSeconds).SetDelay(TurnDelay);
}

// The condition holds its own copy of the tween, because it is asked again after this call has
// returned.
Wait WaitFor(Tween tween) {
    return WaitUntil([tween] { return !tween.playing(); });
}

}  // namespace nm
