/*
 * Builds the canvas with its layers and directs which screens are up. `popupList` holds the
 * registered screens, which the searches go through; `popupStack` holds those brought up by
 * Replace, and its back is what HidePopup hides. Show either replaces the other screens or starts
 * ShowLater, which waits and then looks the screen up. Since a PopupBase ignores calls while it
 * moves, ReplaceAtRest waits for moving screens and settles them afterwards.
 */
#include "core/ui/screen_stack.h"

#include <cxxabi.h>

#include "core/ui/canvas_scale.h"
#include "core/ui/kit/effects.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rehearsal.h"

namespace nm {
namespace {

// In the order of UiLayer, whose values index `layers`. The assertion below checks the number of
// names, not their order.
constexpr const char* LayerNames[]{"Hud",     "Screens", "TopBar",  "Popups", "Tutorials",    "Effects",
                                   "Banners", "Loading", "Dialogs", "Toast",  "FullScreenAds"};
static_assert(std::size(LayerNames) == static_cast<size_t>(UiLayer::Count));

constexpr float ScreenExitSeconds = 0.175f;
constexpr float CutSceneFadeSeconds = 1;

std::string ClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> full{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free};
    const std::string_view name = full ? full.get() : type.name();
    // "nm::IngameHud" becomes "IngameHud". Without a colon, rfind gives npos, and adding 1 wraps
    // to 0, which keeps the whole name.
    return std::string{name.substr(name.rfind(':') + 1)};
}

}  // namespace

ScreenStack::ScreenStack() {
    gameObject().AddComponent<Canvas>();
    gameObject().AddComponent<CanvasScale>();
    BGFade = AddPanel(*this, "BGFade", {.top = Colors::Black}).Hidden();
    canvasUI = &AddGroup(*this, "Game").Add<CanvasGroup>();
    for (const char* name : LayerNames) {
        // The size is the index of the layer about to be added. Layers up to Effects go under
        // `canvasUI` and fade with FadeTo; the later ones hang on the root and stay visible.
        const bool fades = layers.size() <= static_cast<size_t>(UiLayer::Effects);
        layers.push_back(AddGroup(fades ? canvasUI->gameObject() : gameObject(), name));
    }
    animReward = AddRewardBurst(layer(UiLayer::Effects), "animReward");
    winParticle = AddConfetti(layer(UiLayer::Effects), "winParticle").Hidden();
}

GameObject& ScreenStack::CreateScreenObject(UiLayer on, const std::type_info& type) {
    // The class name becomes the object's name, by which FindElement looks for a screen. It stays
    // inactive until PopupBase::Show activates it.
    GameObject& object = layer(on).CreateChild(ClassName(type));
    object.SetActive(false);
    return object;
}

std::vector<PopupBase*> ScreenStack::PopupList() {
    std::vector<PopupBase*> screens;
    if (!Instance()) return screens;
    for (const Ref<PopupBase>& screen : Instance()->popupList) {
        // A screen that is gone leaves an empty reference behind, skipped here. Callers get a
        // copy, so they can show screens, which may add to `popupList`, while they walk it.
        if (screen) screens.push_back(screen.get());
    }
    return screens;
}

bool ScreenStack::IsCovered(const PopupBase& screen) {
    const ScreenStack* self = Instance();
    if (!self) return false;
    // From the bottom up: the layer, then the place within it.
    const auto height = [self](const PopupBase& each) {
        const GameObject& object = each.gameObject();
        const GameObject* layer = object.parent();
        const auto& siblings = layer->children();
        // Pairs compare by layer first and by place second: the first screen of Dialogs, (8, 0),
        // is above the fifth of Screens, (1, 4).
        return std::pair{std::ranges::find(self->layers, layer) - self->layers.begin(),
                         std::ranges::find(siblings, &object) - siblings.begin()};
    };
    const GameObject* toasts = self->layers[static_cast<size_t>(UiLayer::Toast)];
    return std::ranges::any_of(PopupList(), [&](const PopupBase* other) {
        // Toasts do not count as cover, and neither do inactive screens.
        return other != &screen && other->gameObject().activeInHierarchy() && other->gameObject().parent() != toasts &&
               height(*other) > height(screen);
    });
}

void ScreenStack::Register(PopupBase& screen) {
    if (!Instance()) return;
    auto& list = Instance()->popupList;
    // PopupBase::Show registers on every showing, so the search keeps each screen in the list
    // once.
    if (std::ranges::find(list, Ref{screen}) == list.end()) list.emplace_back(screen);
}

PopupBase* ScreenStack::Find(Kind kind) {
    if (!Instance()) return nullptr;
    for (const Ref<PopupBase>& screen : Instance()->popupList) {
        // Empty references are not skipped here, unlike in PopupList, so a Kind has to be able to
        // answer for null.
        if (kind(screen.get())) return screen.get();
    }
    return nullptr;
}

GameObject* ScreenStack::FindElement(std::string_view screen, std::string_view element) {
    for (PopupBase* each : PopupList()) {
        if (each->gameObject().name() == screen) return each->gameObject().Find(element);
    }
    return nullptr;
}

void ScreenStack::Show(Kind kind, const ShowOptions& options) {
    ScreenStack* self = Instance();
    if (!self) return;
    if (options.hideAll) {
        self->Replace(kind, options);
    } else {
        // Even a delay of 0 goes through the sequence and shows the screen on the next frame, not
        // within this call.
        self->StartSequence(self->ShowLater(kind, options));
    }
}

void ScreenStack::Replace(Kind kind, const ShowOptions& options) {
    // Lets the sequences still waiting from an earlier replacement see that they are out of date.
    lastReplacement = kind;
    for (PopupBase* screen : PopupList()) {
        // Started as well as the calls below, which a moving screen ignores. Static screens are
        // left out, as they stay up through a replacement.
        if (screen->animating() && !screen->IsStatic) StartSequence(ReplaceAtRest(screen, kind, options));
        if (!kind(screen)) {
            if (screen->isActiveAndEnabled() && !screen->IsStatic) screen->Hide();
            continue;
        }
        // Showing the kind already on top adds no second entry, while A, then B, then A again
        // makes three.
        if (popupStack.empty() || !kind(popupStack.back().get())) popupStack.emplace_back(screen);
        if (options.delay == 0) {
            screen->Show(options.onShowStart, options.onShowComplete, options.onHide);
        } else {
            StartSequence(ShowLater(kind, options));
        }
    }
}

// A moving screen ignores being shown or hidden, which would leave two screens up, or none.
Sequence ScreenStack::ReplaceAtRest(Ref<PopupBase> screen, Kind kind, ShowOptions options) {
    while (screen && screen->animating()) co_await NextFrame();
    // Gives up if the screen is gone, if a newer replacement asked for another kind, or if the
    // screen is already as wanted: shown when it is of the kind, hidden when it is not.
    if (!screen || kind != lastReplacement || screen->isShow() == kind(screen.get())) co_return;
    if (screen->isShow()) {
        // With any other delay the showing is left to the ShowLater that Replace has started.
        screen->Hide();
    } else if (options.delay == 0) {
        screen->Show(options.onShowStart, options.onShowComplete, options.onHide);
    }
}

// The options come by value because the coroutine outlives the call; a reference could dangle
// after the first wait.
Sequence ScreenStack::ShowLater(Kind kind, ShowOptions options) {
    // -1 stands for the time a screen takes to leave by default, 0.175 seconds, so that the new
    // one enters once the old one is out. Zero or another negative delay waits one frame.
    const float delay = options.delay == -1 ? ScreenExitSeconds : options.delay;
    const Wait wait = delay > 0 ? WaitSeconds(delay) : NextFrame();
    co_await wait;
    // Looked up only after the wait, since screens may have come or gone in the meantime.
    if (PopupBase* screen = Find(kind)) screen->Show(options.onShowStart, options.onShowComplete, options.onHide);
}

void ScreenStack::HidePopup(Action onHideComplete, bool showPrevious) {
    if (!Instance() || Instance()->popupStack.empty()) return;
    Hide(Instance()->popupStack.back().get(), std::move(onHideComplete), showPrevious);
}

void ScreenStack::Hide(PopupBase* screen, Action onHideComplete, bool showPrevious) {
    if (!screen) return;
    // Runs at the end of the way out. If the screen is already moving, its Hide drops this
    // callback: `onHideComplete` does not run and the stack stays as it is.
    screen->Hide([=] {
        Call(onHideComplete);
        // Asked again because the callback runs later, when the instance may be gone.
        if (!Instance()) return;
        auto& stack = Instance()->popupStack;
        if (const auto found = std::ranges::find(stack, Ref{screen}); found != stack.end()) stack.erase(found);
        if (showPrevious && !stack.empty() && stack.back()) stack.back()->Show();
    });
}

Vec2 ScreenStack::GetPosBy(const RectTransform& rect, MoveDirection position) {
    const Canvas* root = rect.gameObject().GetComponentInParent<Canvas>();
    if (!root) return Vec2{0};
    // The distance from the middle at which a centred screen is just outside. On a canvas 1000
    // wide, a screen 400 wide with pivot 0.5 gets 500 + 200 = 700, so its left edge lies at 500,
    // the canvas's right edge.
    const Vec2 half = root->size() * 0.5f + rect.size() * rect.pivot;
    switch (position) {
        case MoveDirection::ParentPosition: return root->rectTransform().anchoredPosition();
        case MoveDirection::TopScreenEdge: return {0, half.y};
        case MoveDirection::RightScreenEdge: return {half.x, 0};
        case MoveDirection::BottomScreenEdge: return {0, -half.y};
        case MoveDirection::LeftScreenEdge: return {-half.x, 0};
    }
    Log::Warning("[UIManager] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
    return Vec2{0};
}

void ScreenStack::FadeTo(float alpha, bool immediately, float time) {
    if (!Instance()) return;
    CanvasGroup& group = *Instance()->canvasUI;
    // An earlier fade would otherwise go on writing the alpha against the new value.
    Tweens::Kill(group);
    if (immediately) return group.SetAlpha(alpha);
    Tweens::Fade(group, group, alpha, time);
}

void ScreenStack::FadeBGCutScene(float timeDelay) {
    if (!Instance()) return;
    Panel& black = *Instance()->BGFade;
    // An earlier fade still running would switch the panel off in the middle of this one.
    Tweens::Kill(black);
    black.SetAlpha(1);
    black.SetActive(true);
    // The black holds at full strength during the delay: with `timeDelay` 2 it starts to clear
    // after 2 seconds and is switched off after 3.
    Tweens::Fade(black, black, 0, CutSceneFadeSeconds).SetDelay(timeDelay).SetEase(Ease::Linear).OnComplete([&black] {
        black.SetActive(false);
    });
}

void ScreenStack::BoomAnim(const RectTransform* target) {
    if (!Instance() || !target) return;
    Instance()->animReward->rectTransform().SetCanvasPosition(target->canvasPosition());
    Instance()->animReward->Play();
}

void ScreenStack::ShowWinParticle(bool show) {
    if (Instance()) Instance()->winParticle->SetActive(show);
}

void ScreenStack::RehearseEffects() {
    if (Instance()) UiRehearsal::Queue(Instance()->winParticle->rectTransform(), false);
}

IngameHud* ScreenStack::hud() {
    // Null as well when the controller is gone or is not an IngameHud, which isRace takes as no
    // race.
    return Instance() ? dynamic_cast<IngameHud*>(Instance()->ingameController.get()) : nullptr;
}

bool ScreenStack::isRace() {
    return hud() && hud()->isRacingOnScreen();
}

}  // namespace nm
