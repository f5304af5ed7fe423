#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "core/ui/popup_base.h"
#include "engine/scene/singleton.h"

namespace nm {

class Panel;
class UiParticles;
struct PlayerResultStats;
struct RaceFigures;
enum class ChallengeType;
enum class DAILYQUEST_TYPE;
enum class GachaType;
enum class LoseType;
enum class ModeOption;
enum class ShopType;

// From the bottom up. Within a layer, the screen shown last is on top.
enum class UiLayer {
    Hud,
    Screens,
    TopBar,
    Popups,
    Tutorials,
    Effects,  // the last that FadeOut hides
    Banners,
    Loading,
    Dialogs,  // what must be answered over the loading screen: consent, language, age
    Toast,
    FullScreenAds,
    Count
};

// For UIManager::ShowPopup: `ShowPopup<PopSpin>({.onHide = next, .hideAll = false})`.
struct ShowOptions {
    Action onShowStart = nullptr;
    Action onShowComplete = nullptr;
    Action onHide = nullptr;
    float delay = 0;  // game time; -1 waits for the other screens to leave
    // Replaces every screen that is not static. Otherwise it comes up over them, a frame later.
    bool hideAll = true;
};

// What the manager needs of the race's HUD.
class IngameHud {
public:
    // A race is running, and its screen is up.
    virtual bool isRacingOnScreen() const = 0;
    virtual void ShowQuestNotice(const std::string& text) = 0;

protected:
    ~IngameHud() = default;
};

// The root of the interface: finds, shows and hides the screens, and owns the effects that span them. Its
// operations are static, and do nothing while there is no manager.
class UIManager : public Singleton<UIManager> {
public:
    // Makes its object a canvas with the layers.
    UIManager();

    bool useStack = true;
    Signal<bool> ActionPrepareAchievement, ActionPrepareSetting;

    GameObject& layer(UiLayer layer) const { return *layers[static_cast<size_t>(layer)]; }

    // A hidden screen on an object named after its class.
    template <class T, class... Args>
    T& AddScreen(UiLayer on, Args&&... args) {
        T& screen = CreateScreenObject(on, typeid(T)).template AddComponent<T>(std::forward<Args>(args)...);
        popupList.emplace_back(screen);
        return screen;
    }

    // In the order in which they were registered.
    static std::vector<PopupBase*> PopupList();
    static void Register(PopupBase& screen);
    const std::vector<Ref<PopupBase>>& PopupStack() const { return popupStack; }

    // The first screen that is a T, or null.
    template <class T>
    static T* GetUI() {
        return static_cast<T*>(Find(IsA<T>));
    }
    template <class T>
    static void ShowPopup(const ShowOptions& options = {}) {
        Show(IsA<T>, options);
    }
    template <class T>
    static void HidePopup(Action onHideComplete = nullptr) {
        Hide(Find(IsA<T>), std::move(onHideComplete), false);
    }
    // Hides the top of the stack.
    static void HidePopup(Action onHideComplete, bool showPrevious = false);

    // The anchored position at which a screen is just outside that edge.
    static Vec2 GetPosBy(const RectTransform& rect, MoveDirection position);

    static void FadeIn(bool immediately = true, float time = 1) { FadeTo(1, immediately, time); }
    static void FadeOut(bool immediately = true, float time = 1) { FadeTo(0, immediately, time); }
    static void FadeBGCutScene(float timeDelay = 0);
    static void BoomAnim(const RectTransform* target);
    static void ShowWinParticle(bool show);

    // The controller is a component that is also an IngameHud.
    void SetIngameController(Component& controller) { ingameController = controller; }
    static bool isRace();
    static void ShowNotificationDailyQuest(DAILYQUEST_TYPE type);

    // The shortcuts to single screens. They are defined in flow/, which can see those.
    static void ShowIntroGame(bool isConversationWomen, int idConversation, Action onHide = nullptr);
    static void ShowDailyLogin(Action onHide = nullptr);
    static void ShowSpin(Action onHide = nullptr);
    static void UseLoadingEvent(bool isUse);
    static void FakePvp();
    static void ShowTopBar(Action onHide = nullptr);
    static void UpdateMoney();
    static void UpdateTopBar(bool showBack, Action onBack = nullptr, const std::string& nameUI = "",
                             bool showNameUI = true, Action onShop = nullptr, bool canClickButton = true);
    static void AnimFadeHome(bool isFadeIn, bool doScale = false);
    static void ShowShop(ShopType showShopType);
    static void ShowAchievement(bool onInit = false);
    static void ShowSetting(bool isIngame);
    static void ShowFreeGift(Action onHide = nullptr);
    static void ShowDailyQuest(Action onHide = nullptr);
    static void ShowReward(int valueRewardGold = 0, int valueRewardGem = 0, int valueRewardNitro = 0,
                           bool isOnceReward = true, Action onHide = nullptr);
    static void ShowRewardSpin(const std::string& textReward, const Sprite& spriteReward, GachaType rewardType,
                               Action onHide = nullptr);
    static void ShowLanguePopup(Action onHide = nullptr);
    static void ShowChooseAgePopup(Action onHide = nullptr);
    static void ShowLevelUp(Action actionClaimComplete);
    static void ShowLose(LoseType loseType, ModeOption mode, bool reviveFree = false);
    static void ShowClaimSpoilerTut(int /*id*/) {}
    static void OnPrepareCompleteMission(const RaceFigures& race, int level, bool forLose = false);
    static void OnPrepareCompleteSpeacialLevel(const RaceFigures& race);
    static void OnPrepareCompleteDual(const RaceFigures& race, bool canWin, int level, bool isCrash);
    static void OnPrepareCompleteChallenge(const RaceFigures& race, int level, ChallengeType challengeType, int target);
    static void OnPrepareCompleteEndless(const RaceFigures& race);
    static void OnPrepareCompleteEvent(bool canWin, const PlayerResultStats& player, const PlayerResultStats& aiPlayer,
                                       int level);

private:
    using Kind = bool (*)(const PopupBase*);

    template <class T>
    static bool IsA(const PopupBase* screen) {
        return dynamic_cast<const T*>(screen) != nullptr;
    }

    GameObject& CreateScreenObject(UiLayer on, const std::type_info& type);
    static PopupBase* Find(Kind kind);
    static void Show(Kind kind, const ShowOptions& options);
    static void Hide(PopupBase* screen, Action onHideComplete, bool showPrevious);
    static void FadeTo(float alpha, bool immediately, float time);
    static IngameHud* hud();
    void Replace(Kind kind, const ShowOptions& options);
    Sequence ReplaceAtRest(Ref<PopupBase> screen, Kind kind, ShowOptions options);
    Sequence ShowLater(Kind kind, ShowOptions options);

    std::vector<GameObject*> layers;
    std::vector<Ref<PopupBase>> popupList;
    std::vector<Ref<PopupBase>> popupStack;  // the top is last
    Kind lastReplacement = nullptr;
    Ref<Component> ingameController;
    Panel* BGFade;
    CanvasGroup* canvasUI;
    UiParticles* animReward;
    UiParticles* winParticle;
};

}  // namespace nm
