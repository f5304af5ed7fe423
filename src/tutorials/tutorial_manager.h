#pragma once

#include <functional>
#include <vector>

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "engine/base/action.h"
#include "engine/ui/ui_component.h"

namespace nm {

class TutorialPointer;

// Leads the player through the menus, one button at a time. It darkens the screen, shows a copy of the button over
// the dark, and does on a press what the real one does. When a button is not there to be pressed, it gives up.
class TutorialManager : public UiComponent {
public:
    TutorialManager();

    // The second button of the spoiler sequence, if there is one.
    Ref<RectTransform> _tempBodyKit;

    // Each replaces the sequence that is running.
    void TutorialRaceFirstOpen();
    void TutorialSpin();
    void TutorialUpgrade();
    void TutorialClaimSpoiler(RectTransform& spoilerBtn, int id);

    void Hide();
    // None while it is hidden.
    TutorialID tutorialID() const { return tutorialID_; }

private:
    struct Step {
        std::function<RectTransform*()> button;  // empty for a step that only waits for the end
        const char* hint = "";
        Action action = nullptr;
    };

    void Begin(TutorialID id, std::vector<Step> sequence);
    const Step& step() const { return steps[steps.size() - stepCount]; }
    void OnClick();
    void Show();
    void HideContent();
    void PointAtButton();
    void SpawnFakeObject(const GameObject& original);
    void LateUpdate() override;
    void FollowButton();
    Sequence DoAutoHide(float seconds);

    Panel* backGround;
    RectTransform* fakeTransform;
    TutorialPointer* pointer;
    Button* btnPress;

    TutorialID tutorialID_ = TutorialID::None;
    std::vector<Step> steps;
    int stepCount = 1;  // presses left
    Ref<RectTransform> realButton;
    Ref<RectTransform> fakeObject;
};

}  // namespace nm
