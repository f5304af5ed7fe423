/*
 * Drives the home screen: its buttons open other menus, its badges call for attention, and a clock
 * counts the idle income. The constructor wires buttons and hints once, Awake gives the slideshow
 * its cars, and ShowStart resets what the last visit may have left over. Update then goes through
 * the hints and the idle clock on every frame. Ad rewards arrive by the signal connected in
 * OnEnable and dropped in OnDisable, where the hold on the spin set by ShowStart ends too.
 */
#include "menus/home/ui_home.h"

#include <fmt/format.h>

#include "core/audio/music_manager.h"
#include "core/data/prize.h"
#include "core/ui/car_looks.h"
#include "core/ui/kit/kit.h"
#include "core/ui/ui_tool_tip.h"
#include "engine/tween/tweens.h"
#include "flow/steps/after_race_checks.h"
#include "flow/ui_manager.h"
#include "garage/showroom/garage_controler.h"
#include "menus/common/managers.h"
#include "menus/home/idle_income_panel.h"
#include "menus/home/slideshow.h"
#include "menus/rules/timed_rewards.h"
#include "menus/setup/ui_select_level.h"

namespace nm {
namespace {

constexpr float FadeSeconds = 0.15f;
constexpr float AwayScale = 1.3f;

bool IsIdleIncomeFull() {
    // Relies on TimeAccrued stopping at Longest exactly; for a longer span this would turn false
    // again.
    return IdleIncome::TimeAccrued(ThePlayer(), Time::utcNow()) == IdleIncome::Longest;
}

}  // namespace

UIHome::UIHome() {
    UseFade();
    view.btnRace->onClick.Connect(*this, &UIHome::OnRace);
    view.btnGarage->onClick.Connect(*this, &UIHome::OnGarage);
    view.btnBooster->onClick.Connect(*this, &UIHome::OnBooster);
    view.btnEvent->onClick.Connect(*this, &UIHome::OnEvent);
    view.btnDailyReward->onClick.Connect(*this, &UIHome::OnDailyReward);
    view.btnSpin->onClick.Connect(*this, &UIHome::OnSpin);
    view.btnFreeGift->onClick.Connect(*this, &UIHome::OnFreeGift);
    view.btnDailyQuest->onClick.Connect(*this, &UIHome::OnDailyQuest);
    view.btnIdleIncome->onClick.Connect(*view.idleIncome, &IdleIncomePanel::ShowIdleIncome);

    AddHint(view.btnDailyReward->badge, [] { return TheData().canClaimDaily(); });
    AddHint(view.btnSpin->badge, [] { return TheData().canSpin(); });
    AddHint(view.btnFreeGift->badge, [] { return TheData().canClaimFreeGift(); });
    AddHint(view.btnDailyQuest->badge, [] { return TheData().canClaimDailyQuest(); });
    AddHint(*view.eventBadge, [] { return TheData().canShowEventTip(); });
    // A full span alone is not enough: with no income per minute there is nothing to claim.
    AddHint(*view.idleIncomeBadge, [] { return IsIdleIncomeFull() && IdleIncome::GoldPerMinute(ThePlayer()) > 0; });
}

void UIHome::AddHint(GameObject& badge, std::function<bool()> condition) {
    // The hint sits on the screen's own object and only refers to the badge; the pointer kept in
    // hints lets Update call it.
    UIToolTip& hint = *hints.emplace_back(&gameObject().AddComponent<UIToolTip>());
    hint.toolTip = badge;
    hint.activeEvent = std::move(condition);
}

void UIHome::Awake() {
    // One picture for each car in the data; they must be in place before ShowStart, as Slideshow
    // reads the first one at once.
    for (const CarModel& car : TheData().carData.listCars) view.cars->pictures.push_back(CarPicture(car));
}

void UIHome::OnEnable() {
    TheAds().OnRewardComplete.Connect(*this, &UIHome::OnReward);
}

void UIHome::OnDisable() {
    PopupBase::OnDisable();
    // Both controllers are asked for through Instance and checked, as either may be gone by the
    // time this runs.
    if (AdsController* ads = AdsController::Instance()) ads->OnRewardComplete.Disconnect(*this);
    if (RouteController* route = RouteController::Instance()) route->checks().StopCoroutineTutorial();
    UIManager::HoldSpinWhileHomeShows(false);
}

void UIHome::ShowStart() {
    MusicManager::PlayMusic(true);
    UIManager::HoldSpinWhileHomeShows(true);
    // With the scale, which a screen that was left by way of the top bar has not put back.
    AnimFadeHome(true, true);
    UIManager::UpdateTopBar(false, nullptr, "", false);
    RefreshCalendarButton();
    view.idleIncome->SetActive(false);
    if (TheData().GetTutorialStatus(TutorialID::Upgrade)) {
        view.cars->Play();
    } else {
        view.cars->Rewind();
    }
}

void UIHome::RefreshCalendarButton() {
    // With 7 rewards listed, the button shows up to a dayLogin of 7 and goes at 8.
    view.btnDailyReward->SetActive(std::ssize(TheData().dailyRewardData.listDailyRewards) >= ThePlayer().dayLogin);
}

void UIHome::HideStart() {
    view.idleIncome->HideIdleIncome();
}

void UIHome::Update() {
    for (UIToolTip* hint : hints) hint->ShowToolTip();
    CountIdleIncome();
}

void UIHome::CountIdleIncome() {
    const DateTime now = Time::utcNow();
    const TimeSpan time = IdleIncome::TimeAccrued(ThePlayer(), now);
    IdleIncome::CountMinutes(ThePlayer(), now);
    // A span of 1 hour, 5 minutes and 9 seconds reads "01 : 05: 09".
    view.txtTimeCountIdleIncome->SetText(
        IsIdleIncomeFull() ? "Full"
                           : fmt::format("{:02} : {:02}: {:02}", time.hours(), time.minutes(), time.seconds()));
}

void UIHome::OnReward(ADTYPE reward) {
    // IdleIncomePanel asks for this ad; rewards of other types, such as a revive, come over the
    // same signal and are ignored.
    if (reward != ADTYPE::FreeGoldHome) return;
    Pay({Currency::Gold, FreeGoldByAd});
    UIManager::ShowReward(FreeGoldByAd);
}

void UIHome::Return() {
    CarModel& car = TheData().CurrentCar();
    if (const GarageControler* garage = GarageControler::Instance()) {
        // Compared by address, so the garage is told only when it holds another car; the camera
        // too is changed only if it stands elsewhere.
        if (garage->currentCar != &car) GarageControler::OnSelectCar(&car);
        if (garage->currentCam != CustomizeType::Home) GarageControler::OnChangeCam(CustomizeType::Home);
    }
    UIManager::ShowPopup<UIHome>();
}

void UIHome::AnimFadeHome(bool isFadeIn, bool doScale) {
    CanvasGroup& content = *view.contentAnim;
    // A fade still under way would otherwise pull the alpha the other way.
    Tweens::Kill(content);
    const Tween fade = Tweens::Fade(*this, content, isFadeIn ? 1 : 0, FadeSeconds).SetEase(Ease::Linear);
    if (!doScale) return;
    if (isFadeIn) {
        Tweens::Scale(*this, content.transform(), 1.f, FadeSeconds);
    } else {
        // Scaled up only once it is invisible, so that the next fade in with scale shrinks from
        // 1.3 to 1 as it appears.
        fade.OnComplete([&content] { content.transform().SetLocalScale(AwayScale); });
    }
}

void UIHome::OnRace() {
    UIManager::ShowPopup<UISelectLevel>();
}

void UIHome::OnGarage() {
    UIManager::ShowGarage({.onShowStart = [] { GarageControler::OnChangeCam(CustomizeType::None); }});
}

void UIHome::OnBooster() {
    UIManager::ShowBooster();
}

void UIHome::OnEvent() {
    UIManager::ShowEvent();
}

void UIHome::OnDailyReward() {
    UIManager::ShowDailyLogin();
}

void UIHome::OnSpin() {
    UIManager::ShowSpin();
}

void UIHome::OnFreeGift() {
    UIManager::ShowFreeGift();
}

void UIHome::OnDailyQuest() {
    UIManager::ShowDailyQuest();
}

}  // namespace nm
