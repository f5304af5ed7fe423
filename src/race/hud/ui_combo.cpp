/*
 * Celebrates each near miss and destroyed car with words and a glow on one side, and counts its
 * points up in the corner. HitCombo shows the fuss at once but only gathers the points in
 * temNumber; OnUpdateUI moves them into currNumber and starts the count, so the total lags until
 * it is called. StartGame clears both numbers and sets the pill up for the mode.
 */
#include "race/hud/ui_combo.h"

#include <fmt/format.h>

#include "core/audio/sound_manager.h"
#include "core/ui/text_extension.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/floating_numbers.h"
#include "race/hud/hud_kit.h"

namespace nm {
namespace {

constexpr Color DestroyColor = Color::Hex(0xFF6A2B);
// In canvas units from the middle of the screen, to the right; beside the car, and under the traffic ahead.
const Vec2 WordsPlace{400, -90};
const Vec2 ComboOffset{0, -58};

// Seconds.
constexpr float CountUpTime = 1;
constexpr float GlowTime = 0.45f;
constexpr float PopTime = 0.2f;
constexpr float PopHold = 0.7f;

// A run of near misses climbs this scale, in semitones, and stays at its top.
constexpr float ComboScale[]{0, 2, 4, 7, 9, 12};

FloatingNumberStyle WordStyle(float size, Color color) {
    TextStyle text = Type::Overlay;
    text.size = size;
    return {.text = text, .color = color, .drift = {0, 90}, .lifetime = 0.95f};
}

}  // namespace

UICombo::UICombo() : chime(gameObject().AddComponent<AudioSource>()) {
    leftGlow = AddGlow(*this, "vfxLeft", Colors::Clear).At(Anchor::Left, -560, -60).Sized(1120, 1500);
    rightGlow = AddGlow(*this, "vfxRight", Colors::Clear).At(Anchor::Right, -560, -60).Sized(1120, 1500);
    leftWords = AddWidget<FloatingNumbers>(*this, "leftWords");
    rightWords = AddWidget<FloatingNumbers>(*this, "rightWords");

    const auto pill = HudKit::AddCounter(*this, "pointText", HudKit::IconOf(ChallengeType::Points));
    points = pill.At(Anchor::TopRight, HudKit::Margin + 8, HudKit::Margin);
    targetText = AddCaption(pill, "targetText", "", Type::Number).Right(24).Width(76).Align(TextAlign::Left).Hidden();
    pointExtraTxt = AddText(pill, "pointExtraTxt", "", Type::Overlay).Left(-116).Width(100).Tinted(Theme::Amber);
    pointExtraTxt->mayShow = {"+0"};
    Widget{*pointExtraTxt}.Align(TextAlign::Right).Hidden();
    timeExtraTxt = AddText(*this, "timeExtraTxt", "", Type::Overlay).FontSize(56).At(Anchor::Top, 272, 38);
    timeExtraTxt->mayShow = {"+0.0"};
    Widget{*timeExtraTxt}.Tinted(Theme::Green).Hidden();
    chime.SetClip(SoundManager::FindClip("sfx_near_miss"));
}

RectTransform& UICombo::counter() const {
    return points->rectTransform();
}

void UICombo::StartGame(ModeOption mode, int targetPoint, ChallengeType type) {
    const bool isChallenge = mode == ModeOption::Challenge;
    leftWords->Clear();
    rightWords->Clear();
    points->Set(HudKit::IconOf(isChallenge ? type : ChallengeType::Points), "0");
    // A challenge keeps 102 free on the right for the target, which takes 76 plus its margin of
    // 24.
    Widget{points->text}.StretchX(66, isChallenge ? 102 : 24);
    targetText->SetActive(isChallenge);
    targetText->SetText(fmt::format("/{}", targetPoint));
    currNumber = temNumber = 0;
    // Both sides pop up the same words.
    leftWords->Rehearse("HIGH RISK TAKEDOWN +1", WordStyle(66, Theme::Amber));
    leftWords->Rehearse("COMBO x2", WordStyle(42, Theme::Cyan));
}

void UICombo::HitCombo(bool isNearMiss, int point, bool isLeft, int combo) {
    const Color color = isNearMiss ? Theme::Amber : DestroyColor;
    const Vec2 place{isLeft ? -WordsPlace.x : WordsPlace.x, WordsPlace.y};
    FloatingNumbers& words = isLeft ? *leftWords : *rightWords;
    words.Clear();
    words.Spawn(fmt::format("{} <color=#FFFFFF>+{}</color>", isNearMiss ? "HIGH RISK" : "TAKEDOWN", point), place,
                WordStyle(66, color));
    if (combo > 1) words.Spawn(fmt::format("COMBO x{}", combo), place + ComboOffset, WordStyle(42, Theme::Cyan));

    Image& glow = isLeft ? *leftGlow : *rightGlow;
    // An older fade on this side would go on pulling the alpha down against the new colour.
    Tweens::Kill(glow);
    glow.SetColor(color.WithAlpha(0.75f));
    Tweens::Fade(*this, glow, 0, GlowTime);

    if (isNearMiss) Chime(combo);
    temNumber += point;
    // The pop shows this hit alone, not the sum that waits in temNumber.
    Pop(*pointExtraTxt, std::to_string(point));
}

// Raises the pitch by 2^(semitones / 12): the first near miss plays at 1, the third is 4 semitones
// up at about 1.26, and the sixth and later ones stay an octave up at 2. The index is combo - 1,
// so `combo` must be at least 1.
void UICombo::Chime(int combo) {
    const float semitones = ComboScale[std::min<size_t>(combo, std::size(ComboScale)) - 1];
    chime.SetPitch(std::exp2(semitones / 12));
    chime.SetVolume(SoundManager::volume());
    chime.Play();
}

// One count runs at a time, for a second of unscaled time, and hits during it wait for the next.
// With 10 shown and hits of 1 and 2 waiting, it counts from 10 to 13 and leaves temNumber at 0.
void UICombo::OnUpdateUI() {
    if (temNumber == 0 || Time::unscaledNow() < countsUntil) return;
    countsUntil = Time::unscaledNow() + CountUpTime;
    const int lastNumber = currNumber;
    currNumber += std::exchange(temNumber, 0);
    TextExtension::DONumber(&points->text, lastNumber, currNumber, CountUpTime);
}

void UICombo::AnimExtraTime(const std::string& seconds) {
    Pop(*timeExtraTxt, seconds);
}

// Grows the text in, holds it and shrinks it away, 0.2 + 0.7 + 0.2 = 1.1 seconds in all. The
// caller leaves out the plus sign.
void UICombo::Pop(Text& text, const std::string& value) {
    Transform& scale = text.transform();
    // Reaches the timeline of an earlier pop through the SetTarget below; otherwise that one would
    // hide the text in the middle of the new pop.
    Tweens::Kill(text);
    text.SetText("+" + value);
    text.SetActive(true);
    scale.SetLocalScale(0);
    Tweens::Timeline(*this)
        .Append(Tweens::Scale(*this, scale, 1.f, PopTime).SetEase(Ease::OutBack))
        .AppendInterval(PopHold)
        .Append(Tweens::Scale(*this, scale, 0.f, PopTime).SetEase(Ease::InQuad))
        .SetTarget(text)
        .OnComplete([&text] { text.SetActive(false); });
}

}  // namespace nm
