/*
 * Shows how an event race ended and leads to the next race or to the garage. PrepareDataEvent must
 * run before the show: it fills the texts and hides the cup and title, which AnimFunc stamps in
 * once the screen is fully up. The lock listener is connected in ShowStart and let go in
 * HideStart. The race button and a rewarded ad end in the same OnRaceClick.
 */
#include "meta/events/ui_event_result.h"

#include "core/data/data_manager.h"
#include "core/data/race_figures.h"
#include "core/ui/ui_anim.h"
#include "core/ui/ui_toast.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_rehearsal.h"
#include "flow/route_controller.h"
#include "flow/steps/garage_entry.h"
#include "flow/steps/race_launch.h"
#include "flow/ui_manager.h"
#include "meta/common/flourishes.h"
#include "meta/events/ui_lose_event_listener.h"
#include "meta/events/ui_player_result_item.h"
#include "services/ads/ads_controller.h"

namespace nm {
namespace {

constexpr float CupShakeSeconds = 0.5f;
constexpr float TitleShakeSeconds = 0.2f;
constexpr float ShakeStrength = 10;

}  // namespace

UIEventResult::UIEventResult() {
    UseFade();
    view.loseEventListener->raceBtn->onClick.Connect(*this, &UIEventResult::OnRaceClick);
    view.loseEventListener->skipBtn->onClick.Connect(*this, &UIEventResult::OnSkipClick);
    view.backBtn->onClick.Connect(*this, &UIEventResult::OnBackClick);
}

void UIEventResult::PrepareDataEvent(bool won, const PlayerResultStats& racer, const PlayerResultStats& aiPlayer,
                                     int level) {
    canWin = won;
    view.eventLevelText->SetText("EVENT " + std::to_string(level));
    view.title->SetText(canWin ? "EVENT COMPLETED!" : "EVENT FAIL!");
    view.title->SetColor(canWin ? Theme::Amber : Theme::Red);
    view.dualCupImage->SetSprite(Sprite::Svg(canWin ? "cup_gold" : "cup_silver"));

    const bool isAhead = canWin || racer.index == 1;
    // The flag passed means a plain row. After a win the player is first and highlighted, the
    // rival second and plain. After a loss at index 2 the rival is first and plain, the player
    // second and highlighted.
    view.firstPlayer->SetText(isAhead ? racer : aiPlayer, !canWin);
    view.secondPlayer->SetText(isAhead ? aiPlayer : racer, canWin);
    view.title->SetActive(false);
    view.dualCupImage->SetActive(false);
    view.shine->SetActive(canWin);
    // The race has stopped, and the screen may wait a few seconds to show: what it will show is painted meanwhile.
    UiRehearsal::Queue(rectTransform(), true, 1, UiRehearsal::LargeDrawings::Too);
    // The title and cup are hidden by now, so each is queued by itself, at the scale its animation
    // starts from.
    UiRehearsal::Queue(view.title->rectTransform(), false, view.titleAnim->startScale, UiRehearsal::LargeDrawings::Too);
    UiRehearsal::Queue(view.dualCupImage->rectTransform(), false, view.cupAnim->startScale,
                       UiRehearsal::LargeDrawings::Too);
    if (canWin) UIManager::RehearseEffects();  // the confetti of a win
}

void UIEventResult::ShowStart() {
    view.loseEventListener->_OnEnable();
}

void UIEventResult::ShowCompleted() {
    TheAds().ShowMrec(MrecName::Mrec_Default, true);
    StartSequence(AnimFunc());
}

void UIEventResult::HideStart() {
    view.loseEventListener->_OnDisable();
    TheAds().HideMrec(MrecName::Mrec_Default);
}

Sequence UIEventResult::AnimFunc() {
    UIManager::ShowWinParticle(canWin);
    // The wait covers the landing and the shake, so the title starts only after the cup has
    // settled.
    co_await Stamp(view.cupAnim, CupShakeSeconds);
    co_await Stamp(view.titleAnim, TitleShakeSeconds);
}

Sequence UIEventResult::Stamp(UIScaleAnimBase* element, float shakeSeconds) {
    // Switched on first, since PrepareDataEvent left it inactive.
    element->SetActive(true);
    element->PreAnimIn();
    element->AnimIn();
    co_await WaitRealSeconds(element->timeIn);
    Thump();
    const Vec3 strength{ShakeStrength, ShakeStrength, 0};
    // Shakes the whole content and not just the element, in x and y only.
    co_await WaitFor(Tweens::ShakePosition(*this, view.contentTransform->transform(), strength, shakeSeconds));
}

void UIEventResult::OnRaceClick() {
    if (TheData().currentEventStatus != EventStatus::Happening) {
        UIToast::Toast("Event ended!", false, ToastType::Error);
        // If the event ended while the result was up, the press leads to the garage and not to
        // another race.
        return OnBackClick();
    }
    TheRoute().launch().OnReset(false);
    UIManager::ShowWinParticle(false);
}

void UIEventResult::OnBackClick() {
    TheRoute().garage().PrepareGarage();
    UIManager::ShowWinParticle(false);
}

void UIEventResult::OnSkipClick() {
    ShowRewardAd(ADTYPE::SkipEventTimerOnLose);
}

void UIEventResult::OnReward(ADTYPE purpose) {
    if (purpose != ADTYPE::SkipEventTimerOnLose) return;
    UILoseEventListener::LiftLock();
    // Goes on in the same call, without waiting for the clock to report the lifted lock. The end
    // of the event is still checked there.
    OnRaceClick();
}

}  // namespace nm
