#pragma once

#include <string>
#include <vector>

#include "core/ui/screen_stack.h"

namespace nm {

class Sprite;
struct CarModel;
struct PlayerResultStats;
struct RaceFigures;
struct RaceRewards;
struct UpgradeItem;
enum class ChallengeType;
enum class DAILYQUEST_TYPE;
enum class GachaType;
enum class LoseType;
enum class ModeOption;
enum class ShopType;

// A part that a prize has taken the place of, which one tap puts back on.
struct PutBackOffer {
    std::string note;    // what the prize replaced
    std::string button;  // the tap that puts it back
    std::string done;    // said once it is back on
    Action putBack;
};

// The screen stack with the game's shortcuts: each opens one screen, and is the one way to open a screen that needs
// preparing.
class UIManager : public ScreenStack {
public:
    // Null while there is no manager.
    static UIManager* Instance() { return dynamic_cast<UIManager*>(ScreenStack::Instance()); }

    static void ShowNotificationDailyQuest(DAILYQUEST_TYPE type);

    // The shortcuts to single screens.
    static void ShowIntroGame(bool isConversationWomen, int idConversation, Action onHide = nullptr);
    static void ShowDailyLogin(Action onHide = nullptr);
    static void ShowSpin(Action onHide = nullptr);
    // The wheel's large drawings are painted ahead from now, for a wheel that is about to open.
    static void RehearseSpin();
    // As the home screen shows and hides: its button opens the wheel again, so drawings painted ahead for the wheel
    // are held while it shows, let go while it is hidden, and painted ahead again when it shows.
    static void HoldSpinWhileHomeShows(bool homeShows);
    static void UseLoadingEvent(bool isUse);
    static void FakePvp();
    static void ShowTopBar(Action onHide = nullptr);
    static void UpdateMoney();
    static void UpdateTopBar(bool showBack, Action onBack = nullptr, const std::string& nameUI = "",
                             bool showNameUI = true, Action onShop = nullptr, bool canClickButton = true);
    static void AnimFadeHome(bool isFadeIn, bool doScale = false);
    // The one way into the shop: it brings the garage back to the current car at home first. Over the fail screen,
    // `onBackToFailScreen` is what leaving it does.
    static void ShowShop(ShopType showShopType, const ShowOptions& options = {}, Action onBackToFailScreen = nullptr);
    static void ShowAchievement(bool onInit = false);
    static void ShowSetting(bool isIngame);
    static void ShowFreeGift(Action onHide = nullptr);
    static void ShowDailyQuest(Action onHide = nullptr);
    static void ShowReward(int valueRewardGold = 0, int valueRewardGem = 0, int valueRewardNitro = 0,
                           bool isOnceReward = true, Action onHide = nullptr);
    static void ShowRewardSpin(const std::string& textReward, const Sprite& spriteReward, GachaType rewardType,
                               Action onHide = nullptr, PutBackOffer putBack = {});
    static void ShowLanguagePopup(Action onHide = nullptr);
    static void ShowChooseAgePopup(Action onHide = nullptr);
    static void ShowLevelUp(Action actionClaimComplete);
    static void ShowLose(LoseType loseType, ModeOption mode, bool reviveFree = false);
    static void ShowClaimSpoilerTut(int /*id*/) {}
    static void OnPrepareCompleteMission(const RaceFigures& race, const RaceRewards& rewards, bool forLose);
    static void OnPrepareCompleteSpecialLevel(const RaceFigures& race, const RaceRewards& rewards);
    static void OnPrepareCompleteDual(const RaceFigures& race, const RaceRewards& rewards, bool canWin, bool isCrash);
    static void OnPrepareCompleteChallenge(const RaceFigures& race, const RaceRewards& rewards,
                                           ChallengeType challengeType, int target);
    static void OnPrepareCompleteEndless(const RaceFigures& race, const RaceRewards& rewards);
    static void OnPrepareCompleteEvent(bool canWin, const PlayerResultStats& player, const PlayerResultStats& aiPlayer,
                                       int level);

    // The screens that other features open.
    static void ShowHome(const ShowOptions& options = {});
    // Brings the garage back to the current car at home, then shows the home screen.
    static void ReturnHome();
    static void RefreshHomeCalendar();
    static void ShowGarage(const ShowOptions& options = {});
    static void ShowBooster();
    static void ShowEvent();
    static void ShowSelectLevel();
    static void ShowIngame();
    // Paints ahead what the race's screens may show, the fail and result screens too, and the toasts and talks, by
    // their numbers, that it may raise, so that no frame of the race has to paint a picture or a glyph. An Event ends
    // on a result of its own, painted when the race has stopped.
    static void RehearseRaceScreens(ModeOption mode, std::vector<std::string> toasts, const std::vector<int>& talks);
    // Paints ahead again what the race's screen shows once the race has filled it in, before its countdown.
    static void RehearseIngame();
    // The race let go of what the menus had painted: the home screen and the top bar are painted again ahead.
    static void RehearseGarageScreens();
    // Shows the race's screen again and goes on with the race.
    static void ResumeRace();
    static void ShowComplete();
    static void ShowEventResult();
    static void ShowNoInternet(Action onHide = nullptr);
    static void ShowRateApp();
    static void HideTopBar();
    static void SetTopBarClickable(bool canClick);
    static bool isLoadingAnimating();
    static void HideLoading();
    static void ShowUnlock(bool isCar, const Sprite& car, int modePicture, const std::string& modeName);
    static void ShowCarGift(const CarModel& car, Action onMain, Action onCancel = nullptr);
    static void ShowNitroGift(Action onMain, Action onCancel = nullptr);
    static void ShowUpgradeItemReward(const UpgradeItem& item, const Sprite& upgradeIcon, Action onMain,
                                      Action onCancel = nullptr);
};

}  // namespace nm
