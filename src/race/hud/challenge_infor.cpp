/*
 * Builds two banners inside one fading group and shows one of them at a time. SetTargetText and
 * SetCompleteText fill in their own banner and then share Open, which picks the banner, starts the
 * fade and sets the delay after which the group leaves again. For the goal, the end of that delay
 * also sends icons flying to two elements elsewhere in the HUD, which pulse when the icons are
 * done. The two rehearsing methods draw on the same wording and colours as the real verdict, so
 * what is prepared matches what is shown.
 */
#include "race/hud/challenge_infor.h"

#include <fmt/format.h>

#include "core/data/enum_names.h"
#include "core/ui/particle_lock_at.h"
#include "core/ui/ui_anim_popup.h"
#include "engine/base/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rehearsal.h"
#include "race/hud/hud_kit.h"

namespace nm {
namespace {

constexpr float PulseScale = 1.15f;  // times its size
constexpr float PulseTime = 0.5f;    // seconds
constexpr float StampScale = 2.2f;   // times its size
constexpr float StampTime = 0.35f;   // seconds

// A Special race is announced under Mission's name; the other modes use their own.
std::string VerdictOf(ModeOption mode, bool isComplete) {
    const std::string race = ToUpper(NameOf(mode == ModeOption::Special ? ModeOption::Mission : mode));
    return race + (isComplete ? " COMPLETED!" : " FAIL!");
}

PanelStyle VerdictLook(bool isComplete) {
    return Looks::Leaning(isComplete ? Looks::Amber : Looks::Red);
}

}  // namespace

ChallengeInfor::ChallengeInfor(RectTransform& timeTarget, RectTransform& pointTarget)
    : timeTarget(timeTarget), pointTarget(pointTarget) {
    const auto content = AddGroup(*this, "content");
    contentAnim = &HudKit::FadesIn(content);

    // Under the countdown, over the banner.
    const auto goal = AddPanel(content, "challengeObject", Looks::Edged(HudKit::Plate, Theme::Amber, 3));
    challengeObject = goal.At(Anchor::Bottom, 0, 130).Height(120).AsRow(24).Padding(44, 0, 48, 0);
    iconForChallenge = AddImage(goal, "iconForChallenge").Sized(80);
    challengeText = AddText(goal, "challengeText", "", Type::Title);
    clockIcon = AddImage(goal, "clockIcon", Sprite::Svg("stopwatch")).Sized(80);

    const auto verdict = AddPanel(content, "completeObject").At(Anchor::Top, 0, 240).Height(140);
    completeObject = verdict.AsRow().Padding(72, 0, 84, 0);
    completeText = AddText(verdict, "completeText", "", Type::Title).FontSize(96);

    timeParticle = AddFlyingIcons(*this, "timeParticle", Sprite::Svg("stopwatch"));
    pointParticle = AddFlyingIcons(*this, "pointParticle", {});
    // Both flights start in the same callback, so the end of the clock's flight serves to pulse
    // both targets. Inside the lambda, `this->` picks the fields over the constructor parameters
    // of the same names.
    timeParticle->OnEmitDone.Connect(*this, [this](int) {
        Pulse(this->timeTarget);
        Pulse(this->pointTarget);
    });
}

void ChallengeInfor::SetTargetText(ChallengeType type, float targetPoint, float targetSecond, float duration) {
    challengeText->SetText(fmt::format("Get <color=#FFC600>{} {} </color>within <color=#FFC600>{}</color> seconds",
                                       FormatNumber(targetPoint, "0"), ToLower(NameOf(type)),
                                       FormatNumber(targetSecond, "00")));
    iconForChallenge->SetSprite(HudKit::IconOf(type));
    // The constructor left this emitter without a sprite, because the icon depends on the type of
    // challenge.
    pointParticle->particle.settings.sprites = {HudKit::IconOf(type)};
    // The flights start from the banner's own icons, so they are launched as it begins to leave,
    // while those icons are still active.
    Open(true, duration, [this] {
        timeParticle->Emit(&clockIcon->rectTransform(), &timeTarget);
        pointParticle->Emit(&iconForChallenge->rectTransform(), &pointTarget);
    });
}

void ChallengeInfor::SetCompleteText(ModeOption mode, bool isComplete, float duration) {
    DressVerdict(mode, isComplete);
    completeObject->transform().SetLocalScale(StampScale);
    Tweens::Scale(*this, completeObject->transform(), 1.f, StampTime).SetEase(Ease::OutBack);
    Open(false, duration, nullptr);
}

void ChallengeInfor::RehearseVerdicts(ModeOption mode) {
    completeText->mayShow = {VerdictOf(mode, true), VerdictOf(mode, false)};
    completeObject->mayShow = {VerdictLook(true), VerdictLook(false)};
}

void ChallengeInfor::RehearseVerdict(ModeOption mode, bool isComplete) {
    DressVerdict(mode, isComplete);
    // The outcome is known by now, so the candidates that RehearseVerdicts listed are dropped.
    completeText->mayShow.clear();
    completeObject->mayShow.clear();
    UiRehearsal::Queue(completeObject->rectTransform(), false, StampScale);
}

void ChallengeInfor::DressVerdict(ModeOption mode, bool isComplete) {
    completeText->SetText(VerdictOf(mode, isComplete));
    completeText->SetColor(isComplete ? Theme::Ink : Colors::White);
    completeText->EditStyle().shadowDrop = 0;
    completeObject->style = VerdictLook(isComplete);
}

void ChallengeInfor::Open(bool withGoal, float duration, Action onLeaving) {
    challengeObject->SetActive(withGoal);
    completeObject->SetActive(!withGoal);
    SetActive(true);
    // The last fade out left the group inactive, and activating this component alone would not
    // bring it back. Enabling the group is also what plays its fade in.
    contentAnim->SetActive(true);
    // Otherwise the delay of an earlier banner would run on and close this one too soon.
    leaving.Kill();
    leaving = Tweens::Delay(*this, duration, [this, onLeaving] {
        Call(onLeaving);
        // Only the group is switched off. The flying icons hang on the component itself, so they
        // outlast the banner they came from.
        contentAnim->AnimOut([this] { contentAnim->SetActive(false); });
    });
}

void ChallengeInfor::Pulse(RectTransform& target) {
    // A pulse still running would go on writing the same scale, so it ends before the new one
    // starts.
    Tweens::Kill(target.transform());
    target.transform().SetLocalScale(PulseScale);
    Tweens::Scale(*this, target.transform(), 1.f, PulseTime).SetEase(Ease::OutCubic);
}

}  // namespace nm
