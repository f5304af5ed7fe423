/*
 * Builds a stamp of two lines of text with a glow and stars, hidden by one CanvasGroup, and plays
 * it as a single timeline that can be restarted at any moment. PlayGrand adds a burst of confetti
 * to the same sequence.
 */
#include "garage/widgets/celebration.h"

#include "core/ui/kit/effects.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"

namespace nm {
namespace {

constexpr float StampScale = 2.6f;
constexpr float StampTime = 0.22f;
constexpr float StayTime = 1.5f;
constexpr float FadeTime = 0.35f;
constexpr int ConfettiCount = 70;

}  // namespace

Celebration::Celebration() {
    confetti = AddConfetti(*this, "confetti");
    // Confetti comes only from Emit in PlayGrand, not whenever the widget is enabled.
    confetti->settings.playsOnEnable = false;

    const auto words = AddGroup(*this, "stamp").At(Anchor::Top, 0, Theme::TopBarHeight + 8).Sized(800, 160).Turned(3);
    stamp = &words.Add<CanvasGroup>();
    stamp->SetAlpha(0);
    AddGlow(words, "glow", Theme::Amber.WithAlpha(0.55f)).Sized(1100, 380);
    stars = AddRewardBurst(words, "stars");
    txtHeadline = AddText(words, "txtHeadline", "", Type::Overlay).FontSize(96).Top().Tinted(Theme::Amber);
    txtSubject = AddText(words, "txtSubject", "", Type::Overlay).Bottom();
}

void Celebration::Play(std::string_view headline, std::string_view subject) {
    txtHeadline->SetText(headline);
    txtSubject->SetText(ToUpper(subject));
    // A timeline still running from the previous purchase would go on driving the same scale and
    // alpha, so it ends before they are reset.
    show.Kill();
    stamp->SetAlpha(0);
    stamp->transform().SetLocalScale(StampScale);
    // The words shrink and fade in together for 0.22 seconds, the stars burst on impact, and after
    // 1.5 seconds a fade of 0.35 ends the show at about 2.07.
    show = Tweens::Timeline(*this)
               .Append(Tweens::Scale(*this, stamp->transform(), 1.f, StampTime).SetEase(Ease::InCubic))
               .Join(Tweens::Fade(*this, *stamp, 1, StampTime))
               .AppendCallback([this] { stars->Play(); })
               .AppendInterval(StayTime)
               .Append(Tweens::Fade(*this, *stamp, 0, FadeTime));
}

void Celebration::PlayGrand(std::string_view headline, std::string_view subject) {
    Play(headline, subject);
    confetti->Emit(ConfettiCount);
}

void Celebration::OnDisable() {
    // Without this, words cut off halfway could still be there when the widget is enabled again.
    show.Kill();
    stamp->SetAlpha(0);
}

}  // namespace nm
