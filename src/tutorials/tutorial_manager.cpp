/*
 * Runs a sequence of steps, each pointing at one button. Begin stores the steps and Show darkens
 * the screen; when the dark is full, PointAtButton finds the real button, copies it and places the
 * pointer. LateUpdate keeps the copy on the real button, or hides everything once that is gone. A
 * press lands on btnPress, and OnClick runs the step's action and goes on to the next. stepCount
 * counts down and also tells step() where it is.
 */
#include "tutorials/tutorial_manager.h"

#include "core/ui/kit/elements.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "tutorials/tutorial_pointer.h"

namespace nm {
namespace {

constexpr float BgAlpha = 0.7f;  // opacity
constexpr float DarkenTime = 1;  // seconds

bool IsShown(const RectTransform* element) {
    return element && element->gameObject().activeInHierarchy();
}

}  // namespace

TutorialManager::TutorialManager() {
    SetActive(false);
    backGround = AddBackdrop(*this, 1);
    fakeTransform = AddGroup(*this, "fakeTransform");
    pointer = AddWidget<TutorialPointer>(*this, "pointer");
    // Takes the presses in place of the copy. It has no size until FollowButton gives it one.
    btnPress = AddWidget<Button>(*this, "btnPress").Sized(0);
    btnPress->SetKey(Key::Enter);
    btnPress->onClick.Connect(*this, &TutorialManager::OnClick);
}

void TutorialManager::Begin(TutorialID id, std::vector<Step> sequence) {
    // Clears the old sequence and its ID, so it must come before the new ones are set. The new
    // sequence needs at least one step, and its first needs a button.
    Hide();
    tutorialID_ = id;
    steps = std::move(sequence);
    stepCount = static_cast<int>(steps.size());
    SetActive(true);
    Show();
}

void TutorialManager::OnClick() {
    // A copy, because the action may begin another sequence, which replaces the steps.
    const Action action = step().action;
    // With two steps, a count of 2 gives index 0 and a count of 1 gives index 1. The second press
    // brings it to 0 and ends the sequence.
    if (--stepCount > 0) {
        HideContent();
        Call(action);
        if (step().button) Show();
    } else {
        // Hides before the action, so that a tutorial begun by the action is not hidden by this
        // one.
        Hide();
        Call(action);
    }
}

// The dark stops every press, while the screen that the last one opened comes to rest.
void TutorialManager::Show() {
    backGround->SetActive(true);
    Tweens::Fade(*this, *backGround, BgAlpha, DarkenTime).OnComplete([this] { PointAtButton(); });
}

void TutorialManager::HideContent() {
    // Otherwise a fade under way would go on changing the alpha set below.
    Tweens::Kill(*backGround);
    backGround->SetAlpha(0);
    backGround->SetActive(false);
    btnPress->SetActive(false);
    pointer->SetActive(false);
    fakeTransform->gameObject().DestroyChildren();
    fakeObject = nullptr;
}

void TutorialManager::Hide() {
    HideContent();
    tutorialID_ = TutorialID::None;
    SetActive(false);
}

Sequence TutorialManager::DoAutoHide(float seconds) {
    co_await WaitSeconds(seconds);
    Hide();
}

void TutorialManager::PointAtButton() {
    // Calling an empty function would throw; OnClick does not call Show for a step without a
    // button.
    realButton = step().button();
    if (!IsShown(realButton.get())) return Hide();
    SpawnFakeObject(realButton->gameObject());
    pointer->SetHint(step().hint);
    pointer->SetActive(true);
    btnPress->SetActive(true);
    FollowButton();
}

void TutorialManager::SpawnFakeObject(const GameObject& original) {
    GameObject& copy = original.Copy(fakeTransform->gameObject());
    // The copy brings along its position and anchors from another parent. Centred anchors let
    // FollowButton set its size directly.
    copy.transform().SetLocalPosition(Vec3{0});
    fakeObject = RectTransform::Of(copy);
    Widget{*fakeObject}.At(Anchor::Center);
}

void TutorialManager::LateUpdate() {
    // No copy means that nothing is being pointed at, as during the darkening or the final wait.
    if (!fakeObject) return;
    if (IsShown(realButton.get())) {
        FollowButton();
    } else {
        Hide();
    }
}

// The real button may pulse, and the window may change its size.
void TutorialManager::FollowButton() {
    const Rect place = realButton->canvasBounds();
    // The copy gets the button's own size and, separately, its scale: a button 200 wide pulsing at
    // 1.1 gives a copy 200 wide at 1.1. The press area has no scale copied to it, so it takes the
    // bounds on the canvas.
    const Vec2 size = realButton->size();
    Widget{*fakeObject}.Sized(size.x, size.y);
    fakeObject->transform().SetLocalScale(realButton->transform().localScale());
    fakeObject->SetCanvasPosition(place.center());
    btnPress->rectTransform().SetSizeDelta(place.size());
    btnPress->rectTransform().SetCanvasPosition(place.center());
    pointer->PointAt(place);
}

}  // namespace nm
