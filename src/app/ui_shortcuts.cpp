// UIManager's shortcuts. They are the one place that sees every screen, and live above the features so that no
// feature needs to.

#include "core/data/data_manager.h"
#include "core/ui/ui_toast.h"
#include "engine/ui/ui_rehearsal.h"
#include "flow/screens/ui_language.h"
#include "flow/screens/ui_loading.h"
#include "flow/screens/ui_select_age.h"
#include "flow/ui_manager.h"
#include "garage/boosters/ui_booster.h"
#include "garage/cars/ui_garage.h"
#include "garage/showroom/garage_controler.h"
#include "menus/achievements/ui_achievement.h"
#include "menus/fail/ui_lose.h"
#include "menus/home/ui_home.h"
#include "menus/result/ui_complete.h"
#include "menus/settings/ui_setting.h"
#include "menus/setup/ui_select_level.h"
#include "menus/top_bar/ui_top_bar.h"
#include "meta/daily/pop_daily_quest.h"
#include "meta/daily/pop_daily_reward.h"
#include "meta/daily/pop_free_gift.h"
#include "meta/events/ui_event.h"
#include "meta/events/ui_event_result.h"
#include "meta/notices/pop_no_internet.h"
#include "meta/notices/pop_rate_app.h"
#include "meta/rewards/pop_gift.h"
#include "meta/rewards/pop_level_up.h"
#include "meta/rewards/pop_reward.h"
#include "meta/rewards/pop_unlock.h"
#include "meta/shop/ui_shop.h"
#include "meta/wheel/pop_reward_spin.h"
#include "meta/wheel/pop_spin.h"
#include "race/hud/ui_ingame.h"
#include "race/hud/ui_ingame_controller.h"
#include "tutorials/story/pop_intro_game.h"

namespace nm {
namespace {

// Of the wheel's large drawings: whether they have been painted ahead, and whether they have been let go since.
bool spinPaintedAhead = false;
// Becomes true only once spinPaintedAhead is true, and RehearseSpin clears it. Both flags are
// globals, so they keep their values when a scene is replaced.
bool spinLetGo = false;

// The base scene registers every screen.
template <class T>
T& The() {
    // Dereferenced without a check, so the screen must be registered before any shortcut that uses
    // this. Shortcuts that tolerate a missing screen call GetUI themselves and test the pointer.
    return *UIManager::GetUI<T>();
}

// Shows a popup and leaves open what is already showing, by hideAll = false. Shortcuts that call
// ShowPopup directly leave that choice to the defaults of ShowOptions or to their caller.
template <class T>
void ShowOver(Action onHide = nullptr) {
    UIManager::ShowPopup<T>({.onHide = std::move(onHide), .hideAll = false});
}

}  // namespace

// The action goes to the popup through PrepareShow and not into the show options, unlike in most
// of the shortcuts with an onHide.
void UIManager::ShowIntroGame(bool isConversationWomen, int idConversation, Action onHide) {
    The<PopIntroGame>().PrepareShow(isConversationWomen, idConversation, std::move(onHide));
    ShowOver<PopIntroGame>();
}

void UIManager::ShowDailyLogin(Action onHide) {
    ShowOver<PopDailyReward>(std::move(onHide));
}

void UIManager::ShowSpin(Action onHide) {
    ShowOver<PopSpin>(std::move(onHide));
}

// Queues only the wheel's large drawings, and marks them as painted so that HoldSpinWhileHomeShows
// may later let them go. Without a wheel it changes nothing, and the flags stay as they were.
void UIManager::RehearseSpin() {
    const PopSpin* wheel = GetUI<PopSpin>();
    if (!wheel) return;
    UiRehearsal::Queue(wheel->rectTransform(), false, 1, UiRehearsal::LargeDrawings::Only);
    spinPaintedAhead = true;
    spinLetGo = false;
}

// Keeps the wheel's large drawings only while the home screen shows. After RehearseSpin, a call
// with false lets them go and sets spinLetGo; a second false does nothing; the next true queues
// them again and clears the flag. If they were never painted ahead, neither value has an effect.
void UIManager::HoldSpinWhileHomeShows(bool homeShows) {
    if (homeShows) {
        if (spinLetGo) RehearseSpin();
        return;
    }
    const PopSpin* wheel = GetUI<PopSpin>();
    if (!wheel || !spinPaintedAhead || spinLetGo) return;
    UiRehearsal::LetGoOfLargeDrawings(wheel->rectTransform());
    spinLetGo = true;
}

void UIManager::UseLoadingEvent(bool isUse) {
    The<UILoading>().UseLoadingEvent(isUse);
}

void UIManager::FakePvp() {
    The<UILoading>().FakePvp();
}

// The sums are refreshed first, so the bar does not appear with old ones.
void UIManager::ShowTopBar(Action onHide) {
    UpdateMoney();
    ShowOver<UITopBar>(std::move(onHide));
}

void UIManager::UpdateMoney() {
    The<UITopBar>().UpdateMoney();
}

void UIManager::UpdateTopBar(bool showBack, Action onBack, const std::string& nameUI, bool showNameUI, Action onShop,
                             bool canClickButton) {
    The<UITopBar>().UpdateTopBar(showBack, std::move(onBack), nameUI, showNameUI, std::move(onShop), canClickButton);
}

void UIManager::AnimFadeHome(bool isFadeIn, bool doScale) {
    The<UIHome>().AnimFadeHome(isFadeIn, doScale);
}

// The current car and the Home view are restored first, so the shop does not open over another car
// or camera state that the garage was showing.
void UIManager::ShowShop(ShopType showShopType, const ShowOptions& options, Action onBackToFailScreen) {
    GarageControler::OnSelectCar(&TheData().CurrentCar());
    GarageControler::OnChangeCam(CustomizeType::Home);
    // Must be asked before the action is moved away in the next call, as a moved-from function can
    // no longer tell whether it was set.
    const bool overFailScreen = onBackToFailScreen != nullptr;
    The<UIShop>().PrepareShow(overFailScreen, std::move(onBackToFailScreen), showShopType);
    ShowPopup<UIShop>(options);
}

// PrepareShow is left to onShowStart, so it runs as part of the showing and not at this call. The
// flag is captured by copy, so the callback does not depend on this call's arguments.
void UIManager::ShowAchievement(bool onInit) {
    ShowPopup<UIAchievement>({.onShowStart = [onInit] { The<UIAchievement>().PrepareShow(onInit); }});
}

void UIManager::ShowSetting(bool isIngame) {
    ShowPopup<UISetting>({.onShowStart = [isIngame] { The<UISetting>().PrepareShow(isIngame); }});
}

void UIManager::ShowFreeGift(Action onHide) {
    ShowOver<PopFreeGift>(std::move(onHide));
}

void UIManager::ShowDailyQuest(Action onHide) {
    ShowPopup<PopDailyQuest>({.onHide = std::move(onHide)});
}

// The popup is given its amounts before it is shown. The other shortcuts that call PrepareShow
// directly keep the same order.
void UIManager::ShowReward(int valueRewardGold, int valueRewardGem, int valueRewardNitro, bool isOnceReward,
                           Action onHide) {
    The<PopReward>().PrepareShow(valueRewardGold, valueRewardGem, valueRewardNitro, isOnceReward);
    ShowOver<PopReward>(std::move(onHide));
}

void UIManager::ShowRewardSpin(const std::string& textReward, const Sprite& spriteReward, GachaType rewardType,
                               Action onHide, PutBackOffer putBack) {
    The<PopRewardSpin>().PrepareShow(textReward, spriteReward, rewardType, std::move(putBack));
    ShowOver<PopRewardSpin>(std::move(onHide));
}

void UIManager::ShowLanguagePopup(Action onHide) {
    ShowOver<UILanguage>(std::move(onHide));
}

void UIManager::ShowChooseAgePopup(Action onHide) {
    ShowOver<UISelectAge>(std::move(onHide));
}

// The action is stored in the popup as its claim action; nothing is passed to run on hiding.
void UIManager::ShowLevelUp(Action actionClaimComplete) {
    The<PopLevelUp>().SetActionClaimComplete(std::move(actionClaimComplete));
    ShowOver<PopLevelUp>();
}

// All three arguments are captured by copy and reach the screen when it starts to show.
void UIManager::ShowLose(LoseType loseType, ModeOption mode, bool reviveFree) {
    ShowPopup<UILose>({.onShowStart = [=] { The<UILose>().SetLostType(loseType, mode, reviveFree); }});
}

// Only fills in the result screen; ShowComplete shows it. Each OnPrepareComplete shortcut works
// this way, so one of them has to run before the screen is shown. They share one UIComplete,
// except for the event's.
void UIManager::OnPrepareCompleteMission(const RaceFigures& race, const RaceRewards& rewards, bool forLose) {
    The<UIComplete>().PrepareDataMission(race, rewards, forLose);
}

void UIManager::OnPrepareCompleteSpecialLevel(const RaceFigures& race, const RaceRewards& rewards) {
    The<UIComplete>().OnPrepareCompleteSpecialLevel(race, rewards);
}

void UIManager::OnPrepareCompleteDual(const RaceFigures& race, const RaceRewards& rewards, bool canWin, bool isCrash) {
    The<UIComplete>().OnPrepareCompleteDual(race, rewards, canWin, isCrash);
}

void UIManager::OnPrepareCompleteChallenge(const RaceFigures& race, const RaceRewards& rewards,
                                           ChallengeType challengeType, int target) {
    The<UIComplete>().PrepareCompleteChallenge(race, rewards, challengeType, target);
}

void UIManager::OnPrepareCompleteEndless(const RaceFigures& race, const RaceRewards& rewards) {
    The<UIComplete>().OnPrepareCompleteEndless(race, rewards);
}

// An event has its own result screen, so this one is paired with ShowEventResult and not with
// ShowComplete.
void UIManager::OnPrepareCompleteEvent(bool canWin, const PlayerResultStats& player, const PlayerResultStats& aiPlayer,
                                       int level) {
    The<UIEventResult>().PrepareDataEvent(canWin, player, aiPlayer, level);
}

void UIManager::ShowHome(const ShowOptions& options) {
    ShowPopup<UIHome>(options);
}

void UIManager::ReturnHome() {
    UIHome::Return();
}

void UIManager::RefreshHomeCalendar() {
    The<UIHome>().RefreshCalendarButton();
}

void UIManager::ShowGarage(const ShowOptions& options) {
    ShowPopup<UIGarage>(options);
}

void UIManager::ShowBooster() {
    ShowPopup<UIBooster>();
}

void UIManager::ShowEvent() {
    ShowPopup<UIEvent>();
}

void UIManager::ShowSelectLevel() {
    ShowPopup<UISelectLevel>();
}

void UIManager::ShowIngame() {
    ShowPopup<UIIngame>();
}

// Queues the screens that a race may need, so that they are painted before it and not during it.
// StartAfresh has to come first: called later, it would drop what has just been queued.
void UIManager::RehearseRaceScreens(ModeOption mode, std::vector<std::string> toasts, const std::vector<int>& talks) {
    // What the menus painted is let go behind the loading screen, so that the race has the atlas to itself.
    UiRehearsal::StartAfresh();
    // An event ends on UIEventResult, so UIComplete is not painted for it. The null takes its
    // place in the list and is skipped by the loop.
    const PopupBase* result = mode == ModeOption::Event ? nullptr : GetUI<UIComplete>();
    for (const PopupBase* screen :
         std::initializer_list<const PopupBase*>{GetUI<UIIngame>(), GetUI<UILose>(), result}) {
        if (screen) UiRehearsal::Queue(screen->rectTransform());
    }
    // With no toasts or no talks, that rehearsal is skipped; the talks also need PopIntroGame to
    // be registered.
    if (UIToast* toast = UIToast::Instance(); toast && !toasts.empty()) toast->Rehearse(std::move(toasts));
    if (!talks.empty()) The<PopIntroGame>().Rehearse(talks);
}

void UIManager::RehearseIngame() {
    // It is about to show, at rest.
    const PopupBase* screen = GetUI<UIIngame>();
    // Unlike the queueing in RehearseRaceScreens, this asks for the large drawings too.
    if (screen) UiRehearsal::Queue(screen->rectTransform(), false, 1, UiRehearsal::LargeDrawings::Too);
}

// A screen that is not registered is skipped, so this may be called before the base scene is
// complete.
void UIManager::RehearseGarageScreens() {
    for (const PopupBase* screen : std::initializer_list<const PopupBase*>{GetUI<UIHome>(), GetUI<UITopBar>()}) {
        if (screen) UiRehearsal::Queue(screen->rectTransform());
    }
}

// The race screen is shown before the HUD is told to go on. Without a HUD controller the screen is
// shown and nothing is resumed.
void UIManager::ResumeRace() {
    ShowIngame();
    if (UIIngameController* hud = UIIngameController::Instance()) hud->OnResumeGame();
}

// Shows whatever the last OnPrepareComplete shortcut for UIComplete put there; it takes no figures
// itself.
void UIManager::ShowComplete() {
    ShowPopup<UIComplete>();
}

void UIManager::ShowEventResult() {
    ShowPopup<UIEventResult>();
}

void UIManager::ShowNoInternet(Action onHide) {
    ShowOver<PopNoInternet>(std::move(onHide));
}

void UIManager::ShowRateApp() {
    ShowOver<PopRateApp>();
}

void UIManager::HideTopBar() {
    HidePopup<UITopBar>();
}

// Sets the flag and nothing else: the bar is neither shown nor refreshed. UpdateTopBar takes the
// same choice as its last argument.
void UIManager::SetTopBarClickable(bool canClick) {
    The<UITopBar>().canClickButton = canClick;
}

bool UIManager::isLoadingAnimating() {
    return The<UILoading>().animating();
}

void UIManager::HideLoading() {
    HidePopup<UILoading>();
}

void UIManager::ShowUnlock(bool isCar, const Sprite& car, int modePicture, const std::string& modeName) {
    The<PopUnlock>().PrepareShow(isCar, car, modePicture, modeName);
    ShowOver<PopUnlock>();
}

// PopGift receives both actions in a single call, and no ShowOver follows here, unlike in
// ShowUnlock. The same holds for the two gift shortcuts below.
void UIManager::ShowCarGift(const CarModel& car, Action onMain, Action onCancel) {
    The<PopGift>().ShowCarGift(car, std::move(onMain), std::move(onCancel));
}

void UIManager::ShowNitroGift(Action onMain, Action onCancel) {
    The<PopGift>().ShowNitroGift(std::move(onMain), std::move(onCancel));
}

void UIManager::ShowUpgradeItemReward(const UpgradeItem& item, const Sprite& upgradeIcon, Action onMain,
                                      Action onCancel) {
    The<PopGift>().ShowUpgradeItemReward(item, upgradeIcon, std::move(onMain), std::move(onCancel));
}

}  // namespace nm
