#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "core/ui/popup_base.h"
#include "engine/scene/singleton.h"

namespace nm {

class Panel;
class UiParticles;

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

// For ScreenStack::ShowPopup: `ShowPopup<Screen>({.onHide = next, .hideAll = false})`.
struct ShowOptions {
    Action onShowStart = nullptr;
    Action onShowComplete = nullptr;
    Action onHide = nullptr;
    float delay = 0;  // game time; -1 waits for the other screens to leave
    // Replaces every screen that is not static. Otherwise it comes up over them, a frame later.
    bool hideAll = true;
};

// What the stack needs of the race's HUD.
class IngameHud {
public:
    // A race is running, and its screen is up.
    virtual bool isRacingOnScreen() const = 0;
    virtual void ShowQuestNotice(const std::string& text) = 0;

protected:
    ~IngameHud() = default;
};

// The root of the interface: finds, shows and hides the screens, and owns the effects that span them. Its
// operations are static, and do nothing while there is no stack. It knows no screen of the game's: the game's
// shortcuts stand on it, in ScreenStack.
class ScreenStack : public Singleton<ScreenStack> {
public:
    // Makes its object a canvas with the layers.
    ScreenStack();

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
    // A screen is up over this one: on a layer above it, or shown after it on its own. Toasts cover nothing.
    static bool IsCovered(const PopupBase& screen);
    static void Register(PopupBase& screen);
    const std::vector<Ref<PopupBase>>& PopupStack() const { return popupStack; }

    // The first screen that is a T, or null. T may also be an interface that a screen offers.
    template <class T>
    static T* GetUI() {
        return dynamic_cast<T*>(Find(IsA<T>));
    }
    // An element of the screen of that class name, at any depth; null if either is not there.
    static GameObject* FindElement(std::string_view screen, std::string_view element);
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
    // Paints ahead what the effects over the screens may show.
    static void RehearseEffects();

    // The controller is a component that is also an IngameHud.
    void SetIngameController(Component& controller) { ingameController = controller; }
    static bool isRace();

protected:
    static IngameHud* hud();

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
