#pragma once

#include "core/data/game_enums.h"
#include "core/ui/kit/fwd.h"
#include "engine/platform/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_component.h"

namespace nm {

class Animator;

// The overlay of a race's guided steps. It darkens the race and slows or stops it, and a hand points at a copy of a
// control. A tap there, the control's key, a tilt or a wait ends the step.
class TutorialIngameManager : public UiComponent {
public:
    TutorialIngameManager();

    // A step is on screen.
    bool isUseTutorial() const { return tutorialID != TutorialID::None; }
    TutorialID step() const { return tutorialID; }
    // The advice of the steps that the race may come to, painted ahead with the rest of the race's screen.
    void Rehearse(const std::vector<TutorialID>& steps);

    void TutorialHoldGas(const RectTransform& button);
    void TutorialUseNitro(const RectTransform& button);
    void TutorialSwitchCam(const RectTransform& button);
    void TutorialPlayerDead(const RectTransform& button);
    void TutorialDestroyBot(bool isLeft, const RectTransform& button);

    // A talk that announces the step plays over it: the step stands slowed at once, its control in view under the hand
    // and its title out of the talk's way, and its time begins as the talk ends.
    void HoldForTalk();
    void TalkEnded();

    // Ends the step, and does what it taught. `isAuto` is for one whose time ran out.
    void OnClick(bool isAuto);
    // Drops the step, which will be offered again.
    void Close() { SetActive(false); }

private:
    void Update() override;
    void OnDisable() override;

    void Open(TutorialID id, std::vector<Key> stepKeys);
    void PointAt(const RectTransform& button);
    void SpawnFakeObject(const RectTransform& button);
    void OnTutorialActive(float timeDelay);
    void SlowDown();
    void StartTimeOut();
    void WaitForTilt(bool isLeft);

    Panel* backGround;
    RectTransform* fakeTransform;
    Button* handFocus;
    Image* hand;
    Animator* phone;
    Text* txtAdvice;

    TutorialID tutorialID = TutorialID::None;
    std::vector<Key> keys;
    float wantedTilt = 0;  // -1 for left, 1 for right, 0 for none
    double openedAt = 0;
    bool changedTime = false;
    bool underTalk = false;
    float stepTime = 0;  // real seconds that the step waits for an answer
    Tween timeOut;
};

}  // namespace nm
