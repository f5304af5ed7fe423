/*
 * Builds the HUD's gauges out of kit elements in their constructors and afterwards only changes
 * text, fills, colours and animation states. The setters are made to be called over and over with
 * the current value: where a change starts a sound or an animation, the gauge remembers its last
 * state and acts only when that differs. Places along the progress strip are kept as shares of its
 * width, and the dial turns a share of the revs into an angle between its two ends.
 */
#include "race/hud/gauges.h"

#include <fmt/format.h>

#include "core/audio/sound_manager.h"
#include "core/ui/helpers.h"
#include "core/ui/ui_anim.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/animator.h"
#include "race/hud/hud_kit.h"

namespace nm {
namespace {

constexpr float TimeWarning = 5;  // seconds left
constexpr Color WarningColor{1, 0.92156863f, 0.015686275f};

std::string ProgressText(int percent) {
    return fmt::format("LEVEL PROGRESS:    {}%", percent);
}

// Degrees clockwise from the top, to either side.
constexpr float DialEnd = 120;
// The red arc runs from here to DialEnd, so it covers the last 32 of the dial's 240 degrees.
constexpr float RedLine = 88;
// A value of 0.4 therefore fills the whole arc, and 0.2 puts the needle upright.
constexpr float TopRevs = 0.4f;  // the revs' share at the top of the dial, as simulatedGearRatio gives it
constexpr int DialTicks = 9;

// Gives the animator a state "Default" at rest, and one in which the element throbs.
void AddThrob(Animator& animator, const std::string& name, float seconds, float swell) {
    Transform& element = animator.transform();
    // The element jumps to its largest size and eases back. With a swell of 0.14 the scale is 1.14
    // at t = 0, 1.035 at t = 0.5 and 1 at t = 1, from where the loop jumps again.
    const auto throb = [&element, swell](float t) { element.SetLocalScale(1 + swell * (1 - t) * (1 - t)); };
    animator.AddState("Default", {.pose = [&element](float) { element.SetLocalScale(1); }});
    animator.AddState(name, {.duration = seconds, .loops = true, .pose = throb});
}

// Both anchors get the same x, so the element keeps its own width and its place follows the
// parent's width. Shares outside 0 to 1 are held at the ends.
void PinAlong(RectTransform& rect, float share) {
    rect.anchorMin.x = rect.anchorMax.x = Clamp01(share);
}

}  // namespace

RaceTimer::RaceTimer()
    : timerAnim(gameObject().AddComponent<Animator>()), tiktak(gameObject().AddComponent<AudioSource>()) {
    gameObject().AddComponent<Panel>(HudKit::Plate);
    clockImage = AddImage(*this, "clockImage", Sprite::Icon("timer")).Left(30).Sized(54);
    timerText = AddText(*this, "timerText", Helpers::FormatSeconds(0), Type::Title).FontSize(62);
    Widget{*timerText}.StretchX(96, 16).Align(TextAlign::Left);
    AddThrob(timerAnim, "Warning", 0.5f, 0.14f);
    tiktak.SetClip(SoundManager::FindClip("sfx_timer_tick"));
    tiktak.loop = true;
}

void RaceTimer::SetTime(float seconds, bool countsDown) {
    // The limit itself does not warn yet: 5 seconds are still calm, 4.99 are not. A clock that
    // counts up gives no warning at any time.
    SetWarning(countsDown && seconds < TimeWarning);
    timerText->SetText(Helpers::FormatSeconds(seconds));
}

void RaceTimer::SetWarning(bool warn) {
    // Only a change gets past here. Without this, each SetTime during the warning would start the
    // throb and the ticking afresh. OnDisable comes through here too, so the ticking ends with the
    // clock.
    if (std::exchange(warns, warn) == warn) return;
    timerText->SetColor(warn ? WarningColor : Colors::White);
    clockImage->SetColor(timerText->color());
    timerAnim.Play(warn ? "Warning" : "Default");
    // The volume is read when the state changes, so a new setting is heard from the next warning
    // on.
    tiktak.SetVolume(SoundManager::volume());
    warn ? tiktak.Play() : tiktak.Stop();
}

Speedometer::Speedometer() {
    gameObject().AddComponent<Panel>(Looks::Rounded(Looks::Glass));
    // Each arc made here ends at DialEnd, so the callers give only its start and its colours.
    const auto addArc = [this](const char* name, float from, Color fromColor, Color toColor) {
        return AddArc(*this, name, {14, from, DialEnd, fromColor, toColor}).Fill(14);
    };
    addArc("track", -DialEnd, Colors::White.WithAlpha(0.16f), Colors::White.WithAlpha(0.16f));
    addArc("redLine", RedLine, Theme::Red, Theme::Red);
    revs = addArc("revs", -DialEnd, Color::Hex(0x0AA2F5), Color::Hex(0x8FF3FF));
    for (int tick = 0; tick < DialTicks; ++tick) {
        // Nine ticks leave eight gaps of 30 degrees: tick 0 stands at 120, tick 4 at 0 and tick 8
        // at -120. The mark sits at the top of its group, and turning the group carries it round
        // the dial.
        const auto spoke = AddGroup(*this, "tick").Turned(Lerp(DialEnd, -DialEnd, tick / (DialTicks - 1.f)));
        AddPanel(spoke, "mark", {.top = Colors::White.WithAlpha(0.45f)}).At(Anchor::Top, 0, 35).Sized(3, 10);
    }

    needleSpeedometer = AddGroup(*this, "needleSpeedometer");
    AddPanel(needleSpeedometer, "needle", {.radius = 4}).At(Anchor::Top, 0, 4).Sized(8, 44);
    speedText = AddText(*this, "speedText", "0", Type::Title).FontSize(92).CenterY(8);
    AddCaption(*this, "unit", "KM/H", Type::Small).CenterY(-50);
    gearText = AddText(*this, "gearText", "", Type::Heading).CenterY(-94).Tinted(Theme::Amber);
    // Puts the needle at its resting end and writes the first gear before any real value arrives.
    SetRevs(0, 1);
}

void Speedometer::SetSpeed(const std::string& text) {
    speedText->SetText(text);
}

void Speedometer::SetRevs(float value, int gear) {
    revs->SetFill(value / TopRevs);
    // The angle comes from the arc's own fill, so needle and arc agree. For example, a value of
    // 0.1 fills a quarter and turns the needle to 60 degrees, halfway from the low end to the top.
    needleSpeedometer->transform().SetLocalEulerAngles({0, 0, Lerp(DialEnd, -DialEnd, revs->fill())});
    gearText->SetText(gear);
}

StreakBanner::StreakBanner(std::string title, Color color) {
    Widget{*this}.Sized(270, 90);
    const auto plate = AddPanel(*this, "plate", HudKit::Plate).Hidden();
    AddPanel(plate, "stripe", {.top = color, .radius = 3, .slant = Theme::Lean}).Left(14).Sized(8, 62);
    AddText(plate, "title", std::move(title), Type::Number).FontSize(27).At(Anchor::TopLeft, 42, 8).Tinted(color);
    time = AddText(plate, "time", "", Type::Heading).At(Anchor::BottomLeft, 36, 4);
    time->mayShow = {"00:00.00"};

    anim = &plate.Add<UIAnimCustom>();
    // The banner is 270 wide and the HUD sets it 32 from the left edge, so a shift of 340 takes it
    // out of view.
    anim->offsetIn = anim->offsetOut = {-340, 0};
    anim->timeIn = anim->timeOut = 0.25f;
    anim->easeIn = anim->easeOut = Ease::OutCubic;
}

void StreakBanner::Show(bool isShow) {
    if (sliding || shown == isShow) return;
    shown = isShow;
    // Set before the animation starts, because `done` is what clears it. While it holds, `shown`
    // keeps the state that the slide is heading for.
    sliding = true;
    const auto done = [this] { sliding = false; };
    shown ? anim->Show(done) : anim->Hide(done);
}

void StreakBanner::SetTime(float seconds) {
    time->SetText(Helpers::FormatSeconds(seconds));
}

ProgressStrip::ProgressStrip() {
    progressSlider = AddBar(*this, "progressSlider", Looks::Amber);
    stageGroup = AddGroup(*this, "stageGroup");
    AddImage(*this, "flag", Sprite::Svg("finish_flag")).Right(-62).Sized(52);
    aiProgressSlider = AddBar(*this, "aiProgressSlider", Looks::Red).Bottom(-18).Height(10).Hidden();
    aiHandleSliderThumb = AddImage(aiProgressSlider, "aiHandleSliderThumb").CenterX().CenterY(-8).Sized(40);
    progressText = AddText(*this, "progressText", "", Type::Overlay).FontSize(28).At(Anchor::BottomRight, 0, -44);
    progressText->mayShow = {ProgressText(0)};
}

void ProgressStrip::SetProgress(float share) {
    progressSlider->SetFill(share);
    // Rounding up shows 1% as soon as the car has moved at all, and 100% already from just over
    // 99%.
    progressText->SetText(ProgressText(CeilToInt(share * 100)));
}

void ProgressStrip::AddStage(float share) {
    const PanelStyle look = Looks::Edged(Looks::Rounded(Looks::Cyan), Colors::White, 2);
    const auto marker = AddPanel(stageGroup, "stageObject", look).CenterX().Sized(32);
    AddImage(marker, "icon", Sprite::Icon("timer")).Sized(22).Tinted(Theme::Ink);
    PinAlong(marker.rectTransform(), share);
}

void ProgressStrip::ShowRival(const Sprite& avatar) {
    aiProgressSlider->SetActive(true);
    aiHandleSliderThumb->SetSprite(avatar);
    // The rival's bar lies under the player's, so the text moves down from -44 to -80 to make
    // room.
    Widget{*progressText}.Bottom(-80);
}

void ProgressStrip::SetRivalProgress(float share) {
    aiProgressSlider->SetFill(share);
    PinAlong(aiHandleSliderThumb->rectTransform(), share);
}

RewardCounter::RewardCounter() {
    Widget{*this}.Sized(HudKit::PillWidth, HudKit::PillHeight);
    const auto pill = HudKit::AddCounter(*this, "valueGoldBonusDistance", Sprite::Svg("coin_stack"));
    value = pill;
    goldBonusDistanceAnim = &pill.Add<Animator>();
    AddThrob(*goldBonusDistanceAnim, "Scale", 0.4f, 0.1f);
    X2GoldBonus = &AddTag(*this, "X2GoldBonus", "x2").Right(-76).Add<UIAnimBase>();
    HudKit::Pops(*X2GoldBonus);
}

void RewardCounter::SetGolden(bool golden) {
    // This works one way only: false leaves the look as it is and does not undo an earlier golden
    // one.
    if (!golden) return;
    value->GetComponent<Panel>()->style = Looks::Edged(Looks::Rounded(Looks::Glass), Theme::Amber, 3);
    value->icon.SetSprite(Sprite::Svg("coin_pile"));
    value->SetColor(Theme::Amber);
}

void RewardCounter::Set(const std::string& text, bool doubled) {
    value->text.SetText(text);
    // The text is renewed on each call, but the throb and the x2 tag react only when doubling
    // begins or ends.
    if (std::exchange(isUseScale, doubled) == doubled) return;
    goldBonusDistanceAnim->Play(doubled ? "Scale" : "Default");
    doubled ? X2GoldBonus->Show() : X2GoldBonus->Hide();
}

}  // namespace nm
